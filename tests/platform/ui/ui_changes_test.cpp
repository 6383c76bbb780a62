// The interface is built again only when something it draws changed. Each case below changes
// one kind of thing an element draws; the kept triangles must then equal a fresh build, so a
// setter that forgets to report shows up here as a stale interface.
#include "UiTest.h"

#include "platform/render/GlyphAtlas.h"
#include "platform/render/Material.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasMesh.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiChanges.h"

#include <cstring>
#include <functional>
#include <vector>

namespace gf {
namespace {

// Holds two views of one scene: the meshes that CanvasMeshes keeps between builds, and a build
// from nothing made by Fresh(). Both use the same atlas and the same screen size, so any
// difference between them comes from a change that the kept side missed.
class UiChangesTest : public UiTest {
 protected:
  // The base set-up runs first because the panel needs canvas_ as its parent. The scene is built
  // from one element of each sort that the cases touch: an image, a text, a button, a group, an
  // animator, an inactive child and a second canvas.
  void SetUp() override {
    UiTest::SetUp();
    // Four pixels of four bytes each, hence 16 bytes, all with the same value.
    sprite_ = SpriteLibrary::Get().Add("test/dot", {2, 2}, std::vector<uint8_t>(16, 200));
    // With 1.5 pixels per unit the 1080 x 1920 screen is 720 x 1280 units, so (360, 640) puts the
    // panel in the middle.
    panel_ = Box("Panel", canvas_, {360, 640}, {400, 300});
    panel_->AddComponent<CanvasGroup>();
    panel_->AddComponent<Button>();
    panel_->AddComponent<Animator>()->AddClip(*BuiltinClip("Show"));
    label_ = GameObject::Create("Label", &panel_->transform());
    label_->AddComponent<Text>("Cash 10");
    hidden_ = Box("Hidden", panel_, {50, 50}, {40, 40});
    // Inactive from the start, so that later cases can change it while it is not drawn and only
    // then show it.
    hidden_->SetActive(false);
    world_ = GameObject::Create("WorldCanvas");
    world_->AddComponent<Canvas>()->SetRenderMode(CanvasRenderMode::WorldSpace);
    Box("Tag", world_, {0, 0}, {80, 20});
    prop_ = GameObject::Create("Prop");  // a scene object that no canvas draws
  }

  // Every canvas built from scratch, in drawing order.
  std::vector<UiVertex> Fresh() {
    // Storage that Sorted() works with; it has to outlive the loop over the result.
    std::vector<Canvas*> canvases;
    std::vector<UiVertex> all;
    for (Canvas* c : Canvas::Sorted(canvases)) {
      // A new mesh for each canvas, but the shared atlas: with another atlas the glyphs could lie
      // elsewhere and equal texts would compare as different.
      UiMesh mesh(&atlas_);
      BuildCanvasMesh(*c, screen_, mesh);
      all.insert(all.end(), mesh.vertices().begin(), mesh.vertices().end());
    }
    return all;
  }
  // Joins the kept meshes in their stored order without building anything. The order counts, since
  // the result is compared with Fresh() byte by byte.
  std::vector<UiVertex> Kept() const {
    std::vector<UiVertex> all;
    for (size_t i = 0; i < meshes_.size(); ++i) {
      all.insert(all.end(), meshes_.mesh(i).vertices().begin(), meshes_.mesh(i).vertices().end());
    }
    return all;
  }
  static bool Same(const std::vector<UiVertex>& a, const std::vector<UiVertex>& b) {
    // The sizes are compared first, so memcmp never reads past the shorter list. There is no
    // tolerance: both sides must arrive at identical bits, not just at close values.
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(UiVertex)) == 0;
  }
  Text& text() { return *label_->GetComponent<Text>(); }
  Image& image() { return *panel_->GetComponent<Image>(); }
  RectTransform& rect() { return *panel_->GetComponent<RectTransform>(); }

  GlyphAtlas atlas_;
  // Keeps its meshes from one Build to the next. Build returns true when it built again and false
  // when it left the meshes as they were.
  CanvasMeshes meshes_;
  // Passed to both kinds of build. The screen size case overwrites it, and the cases after that
  // one run at the new size.
  glm::ivec2 screen_{1080, 1920};
  const Sprite* sprite_ = nullptr;
  GameObject* panel_ = nullptr;
  GameObject* label_ = nullptr;
  GameObject* hidden_ = nullptr;
  GameObject* world_ = nullptr;
  GameObject* prop_ = nullptr;
};

// One scene goes through the whole list, so each case starts from what the earlier ones left
// behind. Moving, removing or adding a case can turn a later one into a change without effect.
TEST_F(UiChangesTest, EveryKindOfChangeBuildsAgainAndNothingElseDoes) {
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"text", [&] { text().SetText("Cash 11"); }},
      {"font size", [&] { text().SetFontSize(40.0f); }},
      {"bold", [&] { text().SetBold(true); }},
      {"alignment", [&] { text().SetAlign(TextAlign::Left); }},
      {"vertical alignment", [&] { text().SetVerticalAlign(VerticalAlign::Top); }},
      {"outline", [&] { text().SetOutline({0, 0, 0, 1}, 0.2f); }},
      {"text shadow", [&] { text().SetShadow({0, 0, 0, 0.5f}, {2, -2}); }},
      {"text colour", [&] { text().SetColor({1, 0, 0, 1}); }},
      {"image colour", [&] { image().SetColor({0, 1, 0, 1}); }},
      {"image alpha", [&] { image().SetAlpha(0.5f); }},
      {"sprite", [&] { image().SetSprite(sprite_); }},
      {"fill", [&] {
         // The image stays Filled after this case, which the fill method and fill origin cases
         // below build on.
         image().SetType(ImageType::Filled);
         image().SetFillAmount(0.3f);
       }},
      {"fill method", [&] { image().SetFillMethod(FillMethod::Horizontal); }},
      {"fill origin", [&] { image().SetFillOrigin(FillOrigin::Right); }},
      {"corner radius", [&] {
         // Undoes the filled type and the sprite of the earlier cases, so that the radius is
         // applied to a simple image without a sprite.
         image().SetType(ImageType::Simple);
         image().SetSprite(static_cast<const Sprite*>(nullptr));
         image().SetCornerRadius(20.0f);
       }},
      {"image shadow", [&] { image().SetShadow({0, 0, 0, 0.4f}, {0, -6}, 8.0f); }},
      {"anchored position", [&] { rect().SetAnchoredPosition({300, 600}); }},
      {"size", [&] { rect().SetSizeDelta({420, 310}); }},
      {"pivot", [&] { rect().SetPivot({0, 0}); }},
      {"stretch", [&] { rect().Stretch(10, 20, 30, 40); }},
      {"anchors", [&] { rect().SetAnchors({0.1f, 0.1f}, {0.9f, 0.5f}); }},
      {"local position", [&] { panel_->transform().SetLocalPosition({5, 6, 0}); }},
      {"local scale", [&] { label_->transform().SetLocalScale({1.2f, 1.2f, 1}); }},
      {"rotation", [&] { panel_->transform().SetLocalEulerAngles({0, 0, 10}); }},
      {"group alpha", [&] { panel_->GetComponent<CanvasGroup>()->SetAlpha(0.5f); }},
      {"group not interactable", [&] { panel_->GetComponent<CanvasGroup>()->SetInteractable(false); }},
      {"group interactable", [&] { panel_->GetComponent<CanvasGroup>()->SetInteractable(true); }},
      {"button disabled", [&] { panel_->GetComponent<Button>()->SetInteractable(false); }},
      {"button enabled", [&] { panel_->GetComponent<Button>()->SetInteractable(true); }},
      {"button colours", [&] { panel_->GetComponent<Button>()->SetColors({0.9f, 0.9f, 1, 1}, {0.5f, 0.5f, 0.5f, 1}, {0.3f, 0.3f, 0.3f, 1}); }},
      {"button pressed", [&] {
         // The scale is set before the press, so the pressed look has a size of its own, 0.9, as
         // well as a colour.
         panel_->GetComponent<Button>()->SetPressedScale(0.9f);
         panel_->GetComponent<Button>()->SetPressed(true);
       }},
      {"button component off", [&] { panel_->GetComponent<Button>()->SetEnabled(false); }},
      {"animation starts", [&] { panel_->GetComponent<Animator>()->Play("Show"); }},
      {"animation runs", [&] { panel_->GetComponent<Animator>()->Update(0.05f); }},
      {"animation stops", [&] { panel_->GetComponent<Animator>()->Stop(); }},
      {"graphic off", [&] { text().SetEnabled(false); }},
      {"graphic on", [&] { text().SetEnabled(true); }},
      {"object hidden", [&] { label_->SetActive(false); }},
      {"hidden object changed, then shown", [&] {
         // The colour is set while the object is inactive. Showing it must bring in the new
         // colour, not the look it had before.
         hidden_->GetComponent<Image>()->SetColor({0, 0, 1, 1});
         hidden_->SetActive(true);
       }},
      {"group hidden", [&] { panel_->GetComponent<CanvasGroup>()->SetAlpha(0.0f); }},
      {"changed under a hidden group, then shown", [&] {
         // The group's alpha is still 0 here, so the first two changes are not visible until the
         // last line. That line also leaves the alpha at 1, which the "same alpha" check further
         // down relies on.
         label_->SetActive(true);
         hidden_->GetComponent<Image>()->SetColor({1, 1, 0, 1});
         panel_->GetComponent<CanvasGroup>()->SetAlpha(1.0f);
       }},
      {"new child", [&] { Box("New", panel_, {10, 10}, {30, 30}); }},
      {"component added", [&] { label_->AddComponent<Image>(); }},
      {"order of children", [&] { hidden_->transform().SetSiblingIndex(0); }},
      {"moved in from outside", [&] { Box("Outside", prop_, {0, 0}, {25, 25})->transform().SetParent(&panel_->transform(), false); }},
      {"moved out", [&] { hidden_->transform().SetParent(&prop_->transform(), false); }},
      {"destroyed", [&] { GameObject::Destroy(panel_->FindChild("New")); }},
      {"canvas resolution", [&] { canvas_->GetComponent<Canvas>()->SetReferenceResolution({1080, 1920}); }},
      {"world canvas size", [&] { world_->GetComponent<Canvas>()->SetWorldSize({300, 50}); }},
      {"screen size", [&] { screen_ = {1080, 1080}; }},
      {"canvas order", [&] {
         // The two canvases swap render modes, so their places in the drawing order change while
         // their elements stay the same.
         canvas_->GetComponent<Canvas>()->SetRenderMode(CanvasRenderMode::WorldSpace);
         world_->GetComponent<Canvas>()->SetRenderMode(CanvasRenderMode::ScreenSpace);
       }},
      {"canvas hidden", [&] { world_->SetActive(false); }},
      {"canvas shown", [&] { world_->SetActive(true); }},
  };
  // The first build has nothing kept to reuse, so it must report true. It is the baseline for the
  // first case.
  ASSERT_TRUE(meshes_.Build(screen_, atlas_));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A copy taken before the change, since the Build below replaces the kept triangles.
    const std::vector<UiVertex> before = Kept();
    c.change();
    const std::vector<UiVertex> fresh = Fresh();
    // Guards the case itself: if the change made no visible difference, the checks below would
    // prove nothing about its setter.
    EXPECT_FALSE(Same(before, fresh)) << "the case changes nothing that is drawn";
    EXPECT_TRUE(meshes_.Build(screen_, atlas_)) << "not built again";
    EXPECT_TRUE(Same(Kept(), fresh)) << "the kept triangles are stale";
    // The build above must have used up the reported change; a second one straight after it has no
    // reason to run.
    EXPECT_FALSE(meshes_.Build(screen_, atlas_)) << "built again with nothing changed";
  }

  // What no canvas draws, a world canvas's own placement, and values set to what they were.
  const Case unseen[] = {
      {"scene object", [&] { prop_->transform().SetLocalPosition({1, 2, 3}); }},
      {"world canvas placed", [&] { world_->transform().SetLocalPosition({0, -4, 0}); }},
      {"same text", [&] { text().SetText(text().text()); }},
      {"same alpha", [&] { panel_->GetComponent<CanvasGroup>()->SetAlpha(1.0f); }},
      {"same position", [&] { panel_->transform().SetLocalPosition(panel_->transform().localPosition()); }},
      {"outside object changed", [&] { hidden_->GetComponent<Image>()->SetColor({0, 1, 1, 1}); }},
  };
  // These run on the scene as the cases above left it. hidden_, for example, now sits under prop_,
  // outside both canvases, so its new colour must not cause a build.
  for (const Case& c : unseen) {
    SCOPED_TRACE(c.what);
    c.change();
    EXPECT_FALSE(meshes_.Build(screen_, atlas_));
    // Shows that skipping the build was right: a fresh one gives the same triangles.
    EXPECT_TRUE(Same(Kept(), Fresh()));
  }
}

// Looks that move without a setter keep building while they are drawn.
TEST_F(UiChangesTest, AnImageWithAMaterialBuildsEveryFrame) {
  ASSERT_TRUE(meshes_.Build(screen_, atlas_));
  // Without a material the scene settles after one build, so the repeated builds below come from
  // the material alone.
  EXPECT_FALSE(meshes_.Build(screen_, atlas_));
  image().SetMaterial(std::make_shared<Material>("iris"));
  EXPECT_TRUE(meshes_.Build(screen_, atlas_));
  EXPECT_TRUE(meshes_.Build(screen_, atlas_));
  panel_->SetActive(false);
  // One more build is needed to take the hidden image out of the kept triangles. After it nothing
  // is left that asks for a build each frame.
  EXPECT_TRUE(meshes_.Build(screen_, atlas_));
  EXPECT_FALSE(meshes_.Build(screen_, atlas_)) << "no longer drawn";
}

// Growing moves every glyph's texture coordinates, so kept texts would sample the wrong places.
TEST_F(UiChangesTest, AGrownGlyphAtlasBuildsAgain) {
  ASSERT_TRUE(meshes_.Build(screen_, atlas_));
  const int size = atlas_.size();
  // Looks up new glyphs until the atlas first changes size. The limit of 60000 ends the loop if it
  // never does, and the assertion below then fails.
  for (uint32_t glyph = 1; atlas_.size() == size && glyph < 60000; ++glyph) atlas_.Find(0, glyph);
  ASSERT_GT(atlas_.size(), size);
  // Stale() answers without building, so the Build after it still finds work, although no element
  // of the scene was changed.
  EXPECT_TRUE(meshes_.Stale(atlas_));
  EXPECT_TRUE(meshes_.Build(screen_, atlas_));
  EXPECT_TRUE(Same(Kept(), Fresh()));
}

// The switch belongs to the ui_changes namespace and not to the fixture, so the test has to turn
// it off again or later tests would build every frame too.
TEST_F(UiChangesTest, AlwaysBuildingBuildsEveryFrame) {
  ui_changes::SetAlwaysBuild(true);
  ASSERT_TRUE(meshes_.Build(screen_, atlas_));
  EXPECT_TRUE(meshes_.Build(screen_, atlas_));
  ui_changes::SetAlwaysBuild(false);
  // Turning the switch off leaves no change pending: the meshes from the last forced build are
  // still current.
  EXPECT_FALSE(meshes_.Build(screen_, atlas_));
}

}  // namespace
}  // namespace gf
