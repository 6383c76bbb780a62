// Timed pointer input read from a text file, so that headless runs and tests click, drag and
// quit like a player. One command a line, "at TIME ACTION ...", TIME in seconds of game time
// from the start; "#" starts a comment. A target is a screen point "X Y" (drawable pixels,
// origin top-left) or a named target ("ui PATH", "cell X Y", "cylinder N", "lock N") that the game
// resolves when its time comes (platform/TargetResolvers.h).
//
//   at T tap TARGET                 press on the frame at T, release on the next
//   at T press TARGET | move TARGET | release
//   at T drag TARGET TARGET D       press, one move a frame along the line for D s, release
//   at T quit                       the normal quit path
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gf {

struct ScriptTarget {
  std::string kind;  // empty for a screen point
  std::vector<std::string> args;
  glm::vec2 point{0.0f};  // the screen point, when kind is empty
};

enum class ScriptAction : uint8_t { Tap, Press, Move, Release, Drag, Quit };

struct ScriptCommand {
  int line = 0;
  double time = 0.0;  // seconds of game time
  ScriptAction action = ScriptAction::Quit;
  ScriptTarget from;      // tap, press, move, drag
  ScriptTarget to;        // drag
  double duration = 0.0;  // drag, seconds
  std::string text;       // the command as written, for the log
};

class InputScript {
 public:
  // Nothing, with "NAME:LINE: what is wrong" in error, when a line is malformed.
  static std::optional<InputScript> Parse(std::string_view text, std::string name,
                                          std::string& error);
  // A file over kMaxScriptBytes is refused like a malformed one.
  static std::optional<InputScript> Load(const std::filesystem::path& file, std::string& error);
  static constexpr size_t kMaxScriptBytes = size_t{4} << 20;

  // In order of time; lines of the same time keep their order.
  const std::vector<ScriptCommand>& commands() const { return commands_; }

  // Plays what is due by game time `now` into the pointer input. A tap or a drag spans frames;
  // commands that fall due meanwhile start on the frame after it ends.
  void Step(double now);
  // A target was missing when its time came: logged, and the run asked to quit.
  bool failed() const { return failed_; }
  bool finished() const { return next_ == commands_.size() && !gesture_; }

  // The script the frame loop plays, before the per-frame updates; nullptr for none.
  static void SetPlaying(InputScript* script);
  static void StepPlaying();

 private:
  // A press that is released on a later frame, after moving from `from` to `to` over duration.
  struct Gesture {
    glm::vec2 from{0.0f};
    glm::vec2 to{0.0f};
    double start = 0.0;
    double duration = 0.0;
    bool arrived = false;  // at `to`; released on the next frame
  };

  InputScript(std::string name, std::vector<ScriptCommand> commands);
  bool Start(const ScriptCommand& command, double now);
  void Advance(double now);
  std::optional<glm::vec2> Resolve(const ScriptCommand& command, const ScriptTarget& target);

  std::string name_;
  std::vector<ScriptCommand> commands_;
  size_t next_ = 0;
  std::optional<Gesture> gesture_;
  glm::vec2 last_{0.0f};  // where this script last put its contact
  bool failed_ = false;
};

}  // namespace gf
