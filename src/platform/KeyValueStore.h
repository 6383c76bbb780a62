// The device's key-value store: string keys holding a 32-bit int, a 32-bit float or a string.
// Reads and writes work on memory; a write marks its key changed and SaveAll() commits every
// changed key in one SQLite transaction (WAL, a full sync per commit). CommitInBackground() hands
// the same commit to a writer thread, so a frame never waits for the disk; the store is still
// used from the main thread only.
//
// Damage and trouble are told apart. Only a damaged file (not a database, failing its integrity
// check, or a "kv" table of the wrong form) is moved aside with a timestamp, and the store starts
// empty: nothing is ever deleted. Trouble (a full disk, an I/O error, a lock, a read-only file)
// leaves the file as it is: the game plays on from memory, Trouble() says why it cannot save, and
// every later SaveAll tries again. A file whose contents could not even be read is never written
// in that run, so a game started from defaults cannot overwrite it.
#pragma once

#include <nlohmann/json.hpp>

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;

namespace gf {

class KeyValueStore {
 public:
  using Value = std::variant<int32_t, float, std::string>;

  // The process-wide store.
  static KeyValueStore& Get();

  KeyValueStore() = default;
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  // Opens (or creates) the database at file and loads every key. False when the file's contents
  // could not be loaded (trouble, or a damaged file that could not be replaced); the store then
  // works in memory only and never writes to it.
  bool Open(const std::filesystem::path& file);
  // Forgets everything and works in memory only, with no file (tests).
  void OpenInMemory();
  // Commits what is pending, then forgets everything.
  void Close();
  const std::filesystem::path& file() const { return file_; }

  std::optional<int32_t> GetInt(std::string_view key) const;
  std::optional<float> GetFloat(std::string_view key) const;
  std::optional<std::string> GetString(std::string_view key) const;
  bool HasKey(std::string_view key) const;
  // Every key that starts with prefix, in key order.
  std::vector<std::string> KeysWithPrefix(std::string_view prefix) const;
  // A non-finite float is refused with an error line (it could not be exported), and so is a key
  // holding a NUL byte (it would read back cut short).
  void Set(std::string_view key, Value value);
  // The same for a string, written into the stored string's own buffer when the key already
  // holds one, so a value rewritten every frame costs no allocation once its buffer is big enough.
  void SetString(std::string_view key, std::string_view value);
  void DeleteAll();

  // Commits every changed key in one transaction; false on failure, in which case the changes
  // stay pending. The first failure of a kind logs one error line; the first success after it
  // logs that saving works again. Waits for a background commit first.
  bool SaveAll();
  size_t PendingCount() const { return dirty_.size() + (cleared_ ? 1 : 0); }

  // The same commit without stalling the frame: the changed values are copied and a writer
  // thread commits them (the sync to disk takes milliseconds). One commit at a time: while one
  // runs, later changes wait for the next call. False when no commit could be started.
  bool CommitInBackground();
  enum class CommitState { Idle, Running, Done, Failed };
  // Collects a finished background commit, on the main thread: Done or Failed once for each
  // (a failure puts its changes back to pending and notes the trouble), else Idle or Running.
  CommitState PollCommit();
  // Why the store cannot save to its file right now; empty while it can (or works in memory).
  const std::string& Trouble() const { return trouble_; }

  // The whole store as one JSON object sorted by key: {"key": {"type": "int", "value": 3}, ...}.
  // A string that is not valid UTF-8 is written {"type": "bytes", "value": "<hex of its bytes>"},
  // and such a key (or one that starts with "bytes:") as "bytes:<hex>", so every save exports.
  nlohmann::ordered_json Export() const;
  // Reads the database at file, read-only (no repair, no move aside), and exports it;
  // nothing, with the reason in error, for a missing, unreadable or damaged file.
  static std::optional<nlohmann::ordered_json> ExportFile(const std::filesystem::path& file,
                                                          std::string& error);
  // Replaces the store with doc (the Export form) and commits it. A document that is not valid
  // (a key with a NUL byte, a number that is not finite or out of its type's range, ...) changes
  // nothing; error then says what is wrong.
  bool Import(const nlohmann::json& doc, std::string& error);

 private:
  enum class OpenResult { Ok, Damaged, Unavailable };
  OpenResult OpenFile(const std::filesystem::path& file, std::string& why);
  OpenResult OpenConnection(const char* name, int flags, std::string& why, int& code);
  OpenResult CheckFile(std::string& why);
  OpenResult LoadRows(std::string& why);
  using Values = std::map<std::string, Value, std::less<>>;
  // The changed values as one commit needs them, copied so the writer owns them. The rows past
  // count keep their buffers, so a commit of the usual keys copies them without allocating.
  struct Batch {
    bool cleared = false;
    size_t count = 0;
    std::vector<std::pair<std::string, Value>> rows;
  };
  // Fills batch_ with the changed keys and marks them saved.
  void TakeBatch();
  // A failed commit's keys (batch_'s) are pending again, unless deleted since.
  void PutBack();
  void MarkDirty(Values::iterator entry);
  void NoteSaved();
  bool Commit(const Batch& batch, std::string& error);
  void WaitForCommit();
  bool StartWriter();
  void StopWriter();
  void WriterLoop();
  bool ReopenWritable(std::string& why);
  void NoteTrouble(std::string why);

  Values values_;
  // The changed entries, in key order: a marked key costs no allocation once the list has room.
  std::vector<Values::iterator> dirty_;
  bool cleared_ = false;  // DeleteAll since the last commit
  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  bool unread_ = false;   // the file's contents could not be loaded: never write to it
  std::string trouble_;   // why the last commit failed, or why the file is not written

  // The commit's rows, kept from one commit to the next. While inFlight_ only the writer thread
  // touches db_ and batch_; after a failure batch_ still names the keys to put back.
  Batch batch_;
  bool inFlight_ = false;
  std::thread writer_;
  std::mutex mutex_;      // guards the four below
  std::condition_variable wake_;
  bool jobReady_ = false;  // batch_ waits for the writer
  std::optional<std::string> result_;  // the writer's answer: empty on success, else why
  bool stop_ = false;
};

}  // namespace gf
