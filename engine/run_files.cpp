/*
 * Keeps a list of the files a run has opened, so that an output cannot overwrite one of them.
 * Inputs enter the list once opened, and createOutput searches it before it creates anything.
 * Faults go through stop, which writes the message and ends in FINI's exception.
 */
#include "engine/run_files.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "engine/pointer_file.h"
#include "engine/report_tables.h"

namespace engine {

// Where a name leads: the file's device and inode when it exists, and its
// absolute path with links of the existing part resolved in any case.
RunFiles::Known RunFiles::identify(const std::string& name, std::string_view what) {
  Known k;
  k.name = name;
  k.what = std::string(what);
  std::error_code ec;
  // The weakly canonical form also works for a path whose last parts do not exist yet, as with a
  // new output.
  std::filesystem::path p = std::filesystem::weakly_canonical(std::filesystem::absolute(name, ec), ec);
  k.canonical = ec ? name : p.lexically_normal().string();
  struct stat st {};
  if (::stat(name.c_str(), &st) == 0) {
    k.exists = true;
    k.device = st.st_dev;
    k.inode = st.st_ino;
  }
  return k;
}

void RunFiles::fatal(records::RecordWriter& unit) { FINI(unit); }

void RunFiles::openInput(records::RecordReader& unit, const std::string& name, std::string_view what) {
  if (!unit.open(name)) {
    if (unit.notFound()) stop("(/,6X,A,' NOT FOUND: ',A)", what, messageName(name));
    stop("(/,6X,A,' CANNOT BE READ: ',A,' (',A,')')", what, messageName(name),
         unit.openFailure());
  }
  known_.push_back(identify(name, what));
}

void RunFiles::addInput(const std::string& name, std::string_view what) {
  known_.push_back(identify(name, what));
}

const std::string* RunFiles::sameAs(const std::string& name) const {
  Known k = identify(name, "");
  for (const Known& other : known_) {
    // Device and inode decide when both files exist, so a hard link under another name still
    // matches; otherwise the resolved paths are compared.
    bool same = (k.exists && other.exists) ? (k.device == other.device && k.inode == other.inode)
                                           : k.canonical == other.canonical;
    if (same) return &other.what;
  }
  return nullptr;
}

void RunFiles::createOutput(records::RecordWriter& unit, const std::string& name, std::string_view what) {
  // This must come before create, which would empty the file.
  if (const std::string* other = sameAs(name))
    stop("(/,6X,A,' IS THE SAME FILE AS THE ',A,': ',A)", what, *other, messageName(name));
  if (!unit.create(name))
    stop("(/,6X,A,' CANNOT BE WRITTEN: ',A,' (',A,')')", what, messageName(name),
         unit.openFailure());
  // Identified only after creation, so the entry holds the new file's device and inode.
  known_.push_back(identify(name, what));
}

}  // namespace engine
