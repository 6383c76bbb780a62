/*
 * Checks a malformed template from two sides: the object that Build returns must hold its
 * defaults, and the captured log must name the wrong keys.
 */
#include "platform/Template.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "support/FreshGameTest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using TemplateTest = FreshGameTest;

// A template of the wrong form builds what it can: each bad field warns and keeps its default.
TEST_F(TemplateTest, BadFieldsOfAnObjectWarnAndKeepTheirDefaults) {
  // The capture has to exist before Build runs, or the warnings would be gone by the time they are
  // looked up.
  gf::log::ScopedCapture log;
  gf::GameObject* o = gf::TemplateLibrary::Get().Build(nlohmann::json::parse(R"({
      "name": 7, "layer": "top", "active": "yes", "position": [1, 2],
      "components": [{"type": 3}, "Image"],
      "children": [{"name": "child", "layer": 5}, 12]})"),
      nullptr);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->name(), "GameObject");
  EXPECT_EQ(o->layer(), 0);
  EXPECT_TRUE(o->activeSelf());
  EXPECT_EQ(o->transform().localPosition(), glm::vec3(0.0f));
  for (const char* key : {"\"name\"", "\"layer\"", "\"active\"", "\"position\"", "\"type\""}) {
    EXPECT_TRUE(log.Contains(key)) << key;
  }
  // The bad entries around it, such as the 12 beside it in the list, must not cost the well-formed
  // child.
  gf::GameObject* child = o->Find("child");
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->layer(), 5);
}

}  // namespace
