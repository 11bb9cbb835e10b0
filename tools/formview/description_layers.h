// The descriptions that make one view: the file's own and, for an inherited root, its
// ancestors' (ancestors first), found beside it or among the files given.
#pragma once

#include <string>
#include <vector>

#include "form_description.h"
#include "vcl/code_page.h"

namespace formview {

struct DescriptionFile {
    std::string File;  // as messages name it
    form_input::LoadedDescription Description;
    std::string GuessedEncoding;  // the code page a text that is not UTF-8 was read in, unless given
};

// Reads `file` in `code_page`; without one, a text that is not UTF-8 is read as cp1252 (or,
// where that has no character for a byte, Latin-1), as the designer usually saved it.
DescriptionFile LoadFile(const std::string& file, vcl::TCodePage* code_page);

struct DescriptionChain {
    std::vector<DescriptionFile> Layers;  // the eldest ancestor first, the file's own last
    // Why the eldest layer's ancestor was not applied ("TBaseForm not found", "the ancestor of
    // TChildForm not found: 2 descriptions hold ..."), "" when none is missing.
    std::string MissingAncestor;
};

// The ancestors' files a chain applied, nearest first, as messages name them ("" for none):
// what the window title and --report name.
std::string AppliedAncestors(const DescriptionChain& chain);

// The class a unit source beside `file` (same name, .pas, .pp, .h or .hpp) derives
// `class_name` from, or "" when none says.
std::string DeclaredAncestor(const std::string& file, const std::string& class_name);

// The stored class of a description's root, from the first bytes of `file` alone; "" when it
// is no description (or cannot be read).
std::string RootClassOf(const std::string& file);

// Loads `file` and the chain of its ancestors. An inherited root's ancestor is the class its
// unit source names (DeclaredAncestor); its description is the first of `others`, then of the
// .dfm files in the folders from the file's own up to its repository's root (SearchFolders),
// nearest first, whose root is of that class. When no unit says, the ancestor is the
// description whose tree holds every component the inherited one marks inherited: the first
// such of `others`, else the only such in those folders that brings in one of them itself; when
// several or none fit, the file is shown alone and MissingAncestor says why. Raises what
// LoadDescription raises for `file`; an ancestor that does not read is reported as not found.
DescriptionChain LoadChain(const std::string& file, const std::vector<std::string>& others, vcl::TCodePage* code_page);

}  // namespace formview
