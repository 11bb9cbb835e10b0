// Where an inherited description's ancestor is looked for, and what is read of each candidate:
// the folders from the file's own up to its repository's root, and of each description there
// only its root class and the names of its components, once per run.
#pragma once

#include <string>
#include <vector>

#include "vcl/form_stream.h"

namespace formview {

// The folders an ancestor of a description in `folder` may be in, nearest first: `folder`, then
// each one above it up to the repository's root, the first that holds a `.git` entry or a
// project file that lists the units (.dpr, .dpk, .lpr, .dproj, .lpi). Outside any repository
// it is `folder` alone, so that a form in a home folder never reads the home folder's parents.
std::vector<std::string> SearchFolders(const std::string& folder);

// The description files (.dfm) of `folder`, in name order; listed once per run and folder
// (again when the folder changes).
const std::vector<std::string>& DescriptionsIn(const std::string& folder);

// `file`'s tree of components without their properties: flags, classes and names only. Read
// once per run and file (again when the file changes); null when `file` is no description.
const vcl::FormObject* SkeletonOf(const std::string& file);

// Whether `file`'s bytes may hold every one of `names`: reading only those that do keeps a
// search through many descriptions short. Names beyond ASCII, and text in UTF-16, are not
// looked for in the bytes; reading the file decides for them.
bool MayHoldNames(const std::string& file, const std::vector<std::string>& names);

}  // namespace formview
