// Reading a script: one command a line, every fault named with its line before anything runs.
#include "platform/InputScript.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace gf {
namespace {

// Named targets and their words; the game resolves them, the parser only counts and checks.
struct TargetKind {
  std::string_view name;
  size_t args;
  // True makes Named check each argument with IsWholeNumber; "ui" takes its one word as it stands.
  bool wholeNumbers;
};
constexpr TargetKind kTargetKinds[] = {
    {"ui", 1, false},
    {"cell", 2, true},
    {"cylinder", 1, true},
    {"lock", 1, true},
};

struct ActionWord {
  std::string_view name;
  ScriptAction action;
  // How many targets Command reads after the action word: the first goes into `from`, the second
  // into `to`.
  int targets;
};
constexpr ActionWord kActions[] = {
    {"tap", ScriptAction::Tap, 1},   {"press", ScriptAction::Press, 1},
    {"move", ScriptAction::Move, 1}, {"release", ScriptAction::Release, 0},
    {"drag", ScriptAction::Drag, 2}, {"quit", ScriptAction::Quit, 0},
};

constexpr std::string_view kActionList = "tap, press, move, release, drag or quit";
constexpr std::string_view kTargetForms = "X Y, ui PATH, cell X Y, cylinder N or lock N";

// The whole word must be a number: from_chars stops at the first character it cannot use, so
// "1.5s" ends early and is refused, as is a leading "+". The isfinite test is needed because
// from_chars also reads "inf" and "nan" without an error.
std::optional<double> ParseNumber(std::string_view word) {
  double value = 0.0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// A screen coordinate: a number a float holds, so that no point lies at infinity.
std::optional<double> ParseCoordinate(std::string_view word) {
  const auto value = ParseNumber(word);
  // 1e39 fits a double but lies over the float limit of about 3.4e38, and Target's cast to float
  // could not hold it.
  if (!value || std::fabs(*value) > std::numeric_limits<float>::max()) return std::nullopt;
  return value;
}

// Only tells whether the word would fit an int; the value is dropped, since Named keeps the
// argument as text. "-3" passes, "2.0" stops at the dot and fails, and "99999999999" is out of
// range.
bool IsWholeNumber(std::string_view word) {
  int value = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  return ec == std::errc() && end == word.data() + word.size();
}

// The views point into the caller's line, so they last only while that string is unchanged. A
// blank line or one with only a comment gives an empty list.
std::vector<std::string_view> Words(std::string_view line) {
  // Without a '#' find gives npos and substr keeps the whole line. A '#' inside a word cuts it
  // too: "ui a#b" leaves "ui" and "a".
  line = line.substr(0, line.find('#'));
  std::vector<std::string_view> words;
  size_t at = 0;
  while (true) {
    // '\r' counts as a blank, so that a script with CRLF line ends leaves no stray character on
    // its last word.
    at = line.find_first_not_of(" \t\r", at);
    if (at == std::string_view::npos) break;
    // The last word may have no blank after it; min turns that npos into the end of the line.
    const size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
    words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

// The words of one line, taken in order; the first fault is kept as the message.
class LineParser {
 public:
  explicit LineParser(std::vector<std::string_view> words) : words_(std::move(words)) {}

  // Reads the line from left to right, and && stops at the first fault, so the later steps neither
  // run nor replace its message. "at 1.5 drag 10 20 cell 3 4 0.3" gives time 1.5, from (10, 20),
  // to cell 3 4 and duration 0.3, and then End finds no word left. `word` is set once Action has
  // succeeded, which is why the conditions after it may read through it.
  std::optional<ScriptCommand> Command() {
    ScriptCommand command;
    const ActionWord* word = nullptr;
    const bool ok = Time(command.time) && Action(word) &&
                    (word->targets < 1 || Target(word->name, command.from)) &&
                    (word->targets < 2 || Target(word->name, command.to)) &&
                    (word->action != ScriptAction::Drag ||
                     Seconds("drag wants a duration in seconds after its two targets", "duration",
                             command.duration)) &&
                    End();
    if (!ok) return std::nullopt;
    command.action = word->action;
    // Joined from the words, so the text kept has single spaces and no comment.
    command.text = fmt::format("{}", fmt::join(words_, " "));
    return command;
  }

  const std::string& error() const { return error_; }

 private:
  // Returns false so that a step can store its message and fail in one return statement.
  bool Fail(std::string message) {
    error_ = std::move(message);
    return false;
  }
  std::optional<std::string_view> Next() {
    if (at_ == words_.size()) return std::nullopt;
    return words_[at_++];
  }

  bool Time(double& time) {
    const auto at = Next();
    // An empty optional also differs from "at", so a missing word takes this path and is shown as
    // "".
    if (at != "at")
      return Fail(fmt::format("expected \"at TIME ACTION\", got \"{0}\"", at.value_or("")));
    return Seconds("\"at\" wants a time in seconds", "time", time);
  }

  // A number of seconds, not negative; `missing` is the message when the line ends first.
  bool Seconds(std::string_view missing, std::string_view what, double& seconds) {
    const auto word = Next();
    if (!word) return Fail(std::string(missing));
    const auto value = ParseNumber(*word);
    if (!value || *value < 0.0) {
      return Fail(fmt::format("\"{0}\" is not a {1} in seconds", *word, what));
    }
    seconds = *value;
    return true;
  }

  // Points `found` into the static kActions table, so the pointer stays good after the call. Names
  // must match exactly, lower case included.
  bool Action(const ActionWord*& found) {
    const auto word = Next();
    if (!word) return Fail(fmt::format("the line wants an action: {0}", kActionList));
    for (const ActionWord& action : kActions) {
      if (action.name == *word) {
        found = &action;
        return true;
      }
    }
    return Fail(fmt::format("unknown action \"{0}\"; expected {1}", *word, kActionList));
  }

  // Reads either a named kind with its arguments or two coordinates. The name is tried first; a
  // word that is no known kind has to be an X.
  bool Target(std::string_view action, ScriptTarget& target) {
    const auto first = Next();
    if (!first) return Fail(fmt::format("{0} wants a target: {1}", action, kTargetForms));
    const auto kind = std::find_if(std::begin(kTargetKinds), std::end(kTargetKinds),
                                   [&](const TargetKind& k) { return k.name == *first; });
    if (kind != std::end(kTargetKinds)) return Named(*kind, target);
    const auto x = ParseCoordinate(*first);
    // The second word is taken only when the first is a number, so "foo 20" is reported as "foo"
    // alone, while "10 abc" is reported as "10 abc".
    const auto second = x ? Next() : std::nullopt;
    const auto y = second ? ParseCoordinate(*second) : std::nullopt;
    if (!y) {
      const std::string shown =
          second ? fmt::format("{0} {1}", *first, *second) : std::string(*first);
      return Fail(
          fmt::format("\"{0}\" is not a target of {1}; expected {2}", shown, action, kTargetForms));
    }
    target.point = {static_cast<float>(*x), static_cast<float>(*y)};
    return true;
  }

  // Takes exactly kind.args words; what follows is left for the next target, the duration or End.
  // Since words are split at blanks, a ui path cannot hold a space.
  bool Named(const TargetKind& kind, ScriptTarget& target) {
    target.kind = std::string(kind.name);
    for (size_t i = 0; i < kind.args; ++i) {
      const auto word = Next();
      if (!word) return Fail(fmt::format("{0} wants {1} argument(s)", kind.name, kind.args));
      if (kind.wholeNumbers && !IsWholeNumber(*word)) {
        return Fail(fmt::format("{0} wants whole numbers, got \"{1}\"", kind.name, *word));
      }
      target.args.emplace_back(*word);
    }
    return true;
  }

  // Words left over are a fault, so "at 1 tap 10 20 30" fails on "30" instead of dropping it.
  bool End() {
    if (at_ == words_.size()) return true;
    return Fail(fmt::format("unexpected \"{0}\" after the command", words_[at_]));
  }

  std::vector<std::string_view> words_;
  size_t at_ = 0;
  std::string error_;
};

}  // namespace

// All or nothing: the first bad line sets `error` and no script is returned. A text without
// commands gives an empty script.
std::optional<InputScript> InputScript::Parse(std::string_view text, std::string name,
                                              std::string& error) {
  std::vector<ScriptCommand> commands;
  std::istringstream in{std::string(text)};
  std::string line;
  // The count goes up on skipped lines as well, so a number in a message matches the one an editor
  // shows.
  for (int number = 1; std::getline(in, line); ++number) {
    // The words, and the parser that holds them, view into `line`; both are done with before
    // getline overwrites it.
    std::vector<std::string_view> words = Words(line);
    if (words.empty()) continue;
    LineParser parser(std::move(words));
    std::optional<ScriptCommand> command = parser.Command();
    if (!command) {
      error = fmt::format("{0}:{1}: {2}", name, number, parser.error());
      return std::nullopt;
    }
    command->line = number;
    commands.push_back(std::move(*command));
  }
  // Lines may be written in any order of time. The sort is stable, so commands with the same time
  // keep the order of their lines, for example a press before a release.
  std::stable_sort(commands.begin(), commands.end(),
                   [](const ScriptCommand& a, const ScriptCommand& b) { return a.time < b.time; });
  return InputScript(std::move(name), std::move(commands));
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file,
                                             std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = fmt::format("cannot read the script {0}", file.string());
    return std::nullopt;
  }
  // Read one byte past the cap, so that an endless file such as /dev/zero stops there.
  std::string text(kMaxScriptBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file shorter than the buffer ends the read early, and gcount tells how many bytes really
  // came. A file of exactly kMaxScriptBytes passes; one byte more is refused below.
  text.resize(static_cast<size_t>(in.gcount()));
  if (text.size() > kMaxScriptBytes) {
    error = fmt::format("the script {0} is over {1} MiB; a script is a text of timed commands",
                        file.string(), kMaxScriptBytes >> 20);
    return std::nullopt;
  }
  return Parse(text, file.string(), error);
}

}  // namespace gf
