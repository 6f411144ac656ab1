// The viewer takes regular files only, answered at once: a FIFO is not waited
// for, a link to /dev/zero is not read. Of a report larger than it holds, such
// as one of the largest study with every group's output, it shows the
// beginning, whole lines only, under a note of the file's name and size.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/tests/support/engine_dir.h"
#include "frontend/qt/viewer_window.h"

namespace winkestav::qt {

using namespace frontend::qt;
namespace {

namespace fs = std::filesystem;

struct Viewer : ::testing::Test {
  fs::path dir = engine::testing::freshDirectory("winkestav-viewer");
  TextViewers viewers;
  void TearDown() override { fs::remove_all(dir); }
};

TEST_F(Viewer, AFifoOrADeviceIsRefusedAtOnce) {
  const fs::path fifo = dir / "fifo.out";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir / "zero.out");
  // Should the viewer wait on the FIFO, a writer comes after a generous time and
  // ends the wait, so that the test fails instead of hanging.
  std::atomic<bool> answered = false;
  std::thread rescue([&] {
    for (int i = 0; i < 1500 && !answered; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (answered) return;
    int fd = ::open(fifo.c_str(), O_WRONLY);
    if (fd >= 0) {
      (void)::write(fd, "x\n", 2);
      ::close(fd);
    }
  });
  for (const fs::path& path : {fifo, dir / "zero.out"}) {
    QString failure;
    EXPECT_FALSE(viewers.open(QString::fromStdString(path.string()), &failure));
    EXPECT_EQ(failure.toStdString(), path.string() + " is not a regular file.");
    EXPECT_FALSE(viewers.window(QString::fromStdString(path.string()))->isVisible());
  }
  answered = true;
  rescue.join();
}

TEST_F(Viewer, OfALargeReportTheBeginningIsShownWithANoteOfItsSize) {
  const std::string line = "       1  1  1    -0.8667    -1.4667    -0.2000    -0.6000     0.2667    -0.9333\r\n";
  const fs::path report = dir / "study.out";
  {
    std::ofstream out(report, std::ios::binary);
    for (std::size_t written = 0; written < ViewerWindow::kShownBytes + (1 << 20); written += line.size()) out << line;
  }
  // The rest of a report of hundreds of megabytes, without taking the disk.
  const std::uintmax_t size = std::uintmax_t(600) << 20;
  fs::resize_file(report, size);
  const QString path = QString::fromStdString(report.string());
  QString failure;
  ASSERT_TRUE(viewers.open(path, &failure)) << failure.toStdString();
  ViewerWindow* viewer = viewers.window(path);
  const QString shown = viewer->text()->toPlainText();
  const std::size_t lines = ViewerWindow::kShownBytes / line.size();
  EXPECT_EQ(static_cast<std::size_t>(shown.size()), lines * (line.size() - 1));  // whole lines, CR LF shown as LF
  EXPECT_TRUE(shown.endsWith("-0.9333\n"));
  ASSERT_TRUE(viewer->note()->isVisible());
  EXPECT_EQ(viewer->note()->text(), path + " holds " + QLocale().toString(static_cast<qulonglong>(size)) +
                                        " bytes, more than the viewer shows: these are its first " +
                                        QLocale().toString(static_cast<qulonglong>(lines * line.size())) +
                                        " bytes. A text editor named in SR_TEXT_EDITOR shows the whole file.");
  QDir().mkpath(WINKESTAV_PICTURES);
  EXPECT_TRUE(viewer->grab().save(QString(WINKESTAV_PICTURES) + "/winkestav-viewer-large-report.png"));

  // Opened again after it has shrunk, the whole file is shown and the note goes.
  fs::resize_file(report, line.size() * 3);
  ASSERT_TRUE(viewers.open(path, &failure));
  EXPECT_EQ(viewer->text()->toPlainText().size(), 3 * static_cast<qsizetype>(line.size() - 1));
  EXPECT_FALSE(viewer->note()->isVisible());
}

}  // namespace
}  // namespace winkestav::qt
