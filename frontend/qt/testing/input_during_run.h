// Input given while the engine runs, as a window system gives it: keys typed into
// the study's title and a click on Close, queued for the window while it is
// disabled, and discarded. A program standing in for the engine waits until they
// are given.
#pragma once

#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frontend/forms/main_form_base.h"

namespace frontend::qt::testing {

// Types "ZZZ" into the title and clicks Close while the engine runs; once the
// run has ended and the events are handled, both are seen to be discarded: the
// title and the study are as they were, Close did not run, and the report was
// shown. dir: a scratch directory, the current one.
inline void ExpectInputWhileTheEngineRunsDiscarded(frontend::MainFormBase& form, QMainWindow& window,
                                                   const std::filesystem::path& dir) {
  namespace fs = std::filesystem;
  const fs::path engine = dir / "engine" / form.texts().engineProgram;
  fs::create_directories(engine.parent_path());
  std::ofstream(engine) << "#!/bin/sh\nwhile [ ! -e given ]; do sleep 0.02; done\necho report > o.out\n";
  fs::permissions(engine, fs::perms::owner_all);
  std::ofstream(dir / "s.set") << "TITLE\n";

  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  form.FileNewItem.userClick();
  form.TxtExeDir.setText(engine.parent_path().string());
  form.TxtSetFile.setText("s.set");
  form.TxtDataFile.setText("d.dat");
  form.TxtOutFile.setText("o.out");
  form.TxtProgTitle.setText("EXAMPLE STUDY");
  form.Modified = false;
  std::vector<std::string> shown;
  form.StartTextEditor = [&shown](const std::string& file) { shown.push_back(file); };
  auto* title = window.findChild<QLineEdit*>("TxtProgTitle");
  auto* close = window.findChild<QPushButton*>("Cancel");
  ASSERT_TRUE(title && close && close->isVisible());
  title->setFocus();
  title->setCursorPosition(6);
  ASSERT_EQ(QApplication::focusWidget(), title);

  QWindow* handle = window.windowHandle();
  const QPointF onClose = close->mapTo(&window, close->rect().center());
  const QPointF onCloseGlobal = close->mapToGlobal(close->rect().center());
  bool given = false;
  QTimer giver;
  QObject::connect(&giver, &QTimer::timeout, [&] {
    if (given || window.isEnabled()) return;
    given = true;
    using Async = QWindowSystemInterface::AsynchronousDelivery;
    for (int i = 0; i < 3; ++i) {
      QWindowSystemInterface::handleKeyEvent<Async>(handle, QEvent::KeyPress, Qt::Key_Z, Qt::ShiftModifier, "Z");
      QWindowSystemInterface::handleKeyEvent<Async>(handle, QEvent::KeyRelease, Qt::Key_Z, Qt::ShiftModifier, "Z");
    }
    QWindowSystemInterface::handleMouseEvent<Async>(handle, onClose, onCloseGlobal, Qt::LeftButton, Qt::LeftButton,
                                                    QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<Async>(handle, onClose, onCloseGlobal, Qt::NoButton, Qt::LeftButton,
                                                    QEvent::MouseButtonRelease);
    std::ofstream(dir / "given");
  });
  giver.start(5);
  form.ExecuteWinKestav1.userClick();
  giver.stop();
  ASSERT_TRUE(given);
  // Whatever the window still holds is handled now.
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(form.TxtProgTitle.Text(), "EXAMPLE STUDY");
  EXPECT_FALSE(form.Modified);
  EXPECT_TRUE(form.PageControl1.Visible()) << "Close ran";
  EXPECT_EQ(shown, std::vector<std::string>{(fs::canonical(dir) / "o.out").string()});
}

}  // namespace frontend::qt::testing
