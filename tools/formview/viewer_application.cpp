#include "viewer_application.h"

namespace formview {

ViewerApplication::ViewerApplication(const char* program_path)
    : platform_(vcl::CreatePlatform(program_path)), application_(*platform_, "formview") {
    vcl::Application = &application_;
}

ViewerApplication::~ViewerApplication() { vcl::Application = nullptr; }

}  // namespace formview
