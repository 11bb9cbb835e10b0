// The display binding's entry: the platform on Qt 6 Widgets. The process's start-up makes it
// before anything else; nothing else of the binding is public.
#pragma once

#include <memory>
#include <string_view>

#include "vcl/platform.h"

namespace vcl {

// When no display can be opened, it says so in one line on stderr and ends the process with
// status 1. The program reads no command line, so only its path is handed on.
std::unique_ptr<TPlatform> CreatePlatform(std::string_view program_path);

}  // namespace vcl
