#pragma once
// One game per save folder. Two copies on one save would each read the file, play, and write
// their own copy back, so the last to write wins and the other's progress is lost. Each copy
// holds an advisory lock (flock) on a lock file in the folder for as long as it runs; a second
// copy is told so and waits until the first has ended, then reads what it saved.
#include <filesystem>
#include <functional>
#include <string>

namespace pp {

class SaveFolderLock {
 public:
  static constexpr const char* kFileName = "pobbin.lock";

  SaveFolderLock() = default;
  SaveFolderLock(const SaveFolderLock&) = delete;
  SaveFolderLock& operator=(const SaveFolderLock&) = delete;
  ~SaveFolderLock();

  // Takes the lock on `dir`, waiting while another copy holds it; `on_wait` is called once,
  // before waiting. False with the reason when the lock cannot be had at all (a folder that
  // takes no lock file); the caller goes on unlocked, as the save itself then fails loudly.
  bool acquire(const std::filesystem::path& dir, const std::function<void()>& on_wait,
               std::string& error);
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace pp
