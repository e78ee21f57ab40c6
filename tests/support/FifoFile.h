#pragma once
// A FIFO in the file system, for tests of code that must never open one: a
// reader that opens it waits until a writer comes. The writer here comes
// for a short while only, writes `payload` and closes, so that code that
// does open the FIFO fails its test instead of hanging it.

#include <QByteArray>
#include <QString>

#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class FifoFile {
 public:
  FifoFile(const QString& path, QByteArray payload) : path_(path.toLocal8Bit()), payload_(std::move(payload)) {
    made_ = ::mkfifo(path_.constData(), 0600) == 0;
    if (made_) writer_ = std::thread([this] { Write(); });
  }
  ~FifoFile() {
    if (writer_.joinable()) writer_.join();
    if (made_) ::unlink(path_.constData());
  }
  bool Made() const { return made_; }
  // Whether a reader opened the FIFO while the writer waited.
  bool WasOpened() {
    if (writer_.joinable()) writer_.join();
    return opened_;
  }

 private:
  void Write() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (std::chrono::steady_clock::now() < end) {
      // Without a reader a non-blocking open for writing fails at once.
      const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) {
        opened_ = true;
        if (::write(fd, payload_.constData(), static_cast<std::size_t>(payload_.size())) < 0) {
        }
        ::close(fd);
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  QByteArray path_;
  QByteArray payload_;
  bool made_ = false;
  bool opened_ = false;
  std::thread writer_;
};
