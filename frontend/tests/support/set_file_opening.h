// Opening set files through a main form's File > Open, for the opening tests of
// both front ends: the steps (open, open and save, save a text's study) and the
// checks that hold alike for round-robin and block set files. The form holds a
// study titled "Unsaved study" that a refused file must leave as it is.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/tests/support/engine_dir.h"
#include "engine/tests/support/text_variants.h"
#include "frontend/controls/scripted_dialogs.h"
#include "frontend/forms/main_form_base.h"
#include "frontend/tests/support/in_child.h"

namespace frontend::testing {

// The *.set files of the folders and of their sub-folders, in name order.
inline std::vector<std::filesystem::path> SetFilesIn(std::initializer_list<std::filesystem::path> folders) {
  std::vector<std::filesystem::path> files;
  for (const auto& folder : folders)
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
      if (entry.is_regular_file() && entry.path().extension() == ".set") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// A text that is not laid out as the front end's set files are, and a part of
// the message that refuses it.
struct Refusal {
  std::string text;
  std::string message;
};

class SetFileOpening {
 public:
  // dir: the scratch directory the files are written to and saved in.
  SetFileOpening(frontend::MainFormBase& form, ctl::ScriptedDialogs& dialogs, std::filesystem::path dir)
      : form_(form), dialogs_(dialogs), dir_(std::move(dir)) {}

  // Opens the file, giving up the study in the form; the message shown, or "".
  std::string open(const std::filesystem::path& path) {
    if (form_.Modified) dialogs_.answer(ctl::Answer::No);
    const std::size_t boxes = dialogs_.boxes.size() + (form_.Modified ? 1 : 0);
    dialogs_.chooseFile(path.string());
    form_.FileOpenItem.userClick();
    return dialogs_.boxes.size() > boxes ? dialogs_.boxes.back().text : "";
  }
  // Opens the file and saves the study as name; the bytes saved.
  std::string openAndSave(const std::filesystem::path& path, const std::string& name) {
    EXPECT_EQ(open(path), "");
    form_.TxtSetFile.setText((dir_ / name).string());
    form_.FileSaveItem.userClick();
    return engine::testing::readFile(dir_ / name);
  }
  // The text's study, opened and saved once.
  std::string saved(const std::string& text) {
    engine::testing::writeFile(dir_ / "copy.set", text);
    return openAndSave(dir_ / "copy.set", "saved.set");
  }

  // A FIFO and a device are refused at once, and the study stays.
  void expectFifoAndDeviceRefused() {
    ASSERT_EQ(::mkfifo((dir_ / "fifo.set").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir_ / "zero.set");
    for (const char* name : {"fifo.set", "zero.set"}) {
      const std::string path = (dir_ / name).string();
      EXPECT_EQ(InChild([&] { return open(path) + "|" + form_.TxtProgTitle.Text(); }),
                path + " is not a regular file.|Unsaved study");
    }
  }
  // Every fixture saves the same bytes when its saved copy is opened and saved
  // again; the files the writer wrote itself, those in writerFolder, come back
  // byte for byte.
  void expectSavesTheSameBytesEveryTime(const std::vector<std::filesystem::path>& fixtures,
                                        const std::filesystem::path& writerFolder) {
    for (const std::filesystem::path& file : fixtures) {
      SCOPED_TRACE(file.string());
      const std::string first = openAndSave(file, "first.set");
      EXPECT_EQ(openAndSave(dir_ / "first.set", "second.set"), first);
      if (file.parent_path() == writerFolder) {
        EXPECT_EQ(first, engine::testing::readFile(file));
      }
    }
  }
  // A byte order mark in front of a fixture, or lone CR line ends, change
  // nothing of the study saved.
  void expectByteOrderMarkAndLoneCrsChangeNothing(const std::vector<std::filesystem::path>& fixtures) {
    for (const std::filesystem::path& file : fixtures) {
      SCOPED_TRACE(file.string());
      const std::string original = engine::testing::readFile(file);
      const std::string expected = saved(original);
      EXPECT_EQ(saved(engine::testing::withByteOrderMark(original)), expected);
      EXPECT_EQ(saved(engine::testing::withLoneCrs(original)), expected);
    }
  }
  // Each text is refused with a message that names the file and holds the
  // case's message; the study opened before, with its dyadicCount variables,
  // stays in the form.
  void expectRefused(const std::vector<Refusal>& cases, int dyadicCount) {
    for (const Refusal& c : cases) {
      SCOPED_TRACE(c.text.substr(0, 40));
      engine::testing::writeFile(dir_ / "other.set", c.text);
      const std::string message = open(dir_ / "other.set");
      EXPECT_EQ(message.rfind("Cannot read " + (dir_ / "other.set").string(), 0), 0u) << message;
      EXPECT_NE(message.find(c.message), std::string::npos) << message;
      EXPECT_EQ(form_.TxtProgTitle.Text(), "Unsaved study");
      EXPECT_EQ(form_.CmbDyVar.Count(), dyadicCount);
    }
  }
  // The records, followed by blank lines up to more than maxRecords, are
  // refused by their number, and the study stays.
  void expectTooManyRecordsRefused(const std::string& records, int blankLines, int maxRecords) {
    std::string text = records + std::string(std::size_t(blankLines), '\n');
    engine::testing::writeFile(dir_ / "long.set", text);
    EXPECT_EQ(open(dir_ / "long.set"), "Cannot read " + (dir_ / "long.set").string() + ": it has more than " +
                                           std::to_string(maxRecords) + " records, more than any set file has");
    EXPECT_EQ(form_.TxtProgTitle.Text(), "Unsaved study");
  }

 private:
  frontend::MainFormBase& form_;
  ctl::ScriptedDialogs& dialogs_;
  std::filesystem::path dir_;
};

}  // namespace frontend::testing
