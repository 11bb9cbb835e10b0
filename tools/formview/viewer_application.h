// The display platform and the application object a run of formview shows its views through,
// installed as the layer's Application for as long as the run holds them.
#pragma once

#include <memory>

#include "vcl/application.h"
#include "vcl/qt_platform.h"

namespace formview {

class ViewerApplication {
public:
    explicit ViewerApplication(const char* program_path);
    ~ViewerApplication();
    ViewerApplication(const ViewerApplication&) = delete;
    ViewerApplication& operator=(const ViewerApplication&) = delete;

    vcl::TPlatform& Platform() noexcept { return *platform_; }
    vcl::TApplication& Application() noexcept { return application_; }

private:
    std::unique_ptr<vcl::TPlatform> platform_;
    vcl::TApplication application_;
};

}  // namespace formview
