// A fault made on purpose: while one of these lives, the layer's operation at `point` raises
// for the component named `subject`, the first time it is asked to or every time.
#pragma once

#include <string>

#include "vcl/component.h"
#include "vcl/exception.h"
#include "vcl/fault_hook.h"

namespace app_test {

enum class FaultRepeat { Once, Always };

class InjectedFault {
public:
    InjectedFault(vcl::TFaultPoint point, std::string subject, FaultRepeat repeat = FaultRepeat::Once)
        : installed_([this, point, subject = std::move(subject), repeat](vcl::TFaultPoint at,
                                                                          const vcl::TObject& object) {
              const auto* component = dynamic_cast<const vcl::TComponent*>(&object);
              const std::string name = component ? component->Name() : std::string(object.ClassName());
              if (at != point || name != subject || (repeat == FaultRepeat::Once && raised_ > 0)) return;
              ++raised_;
              throw vcl::Exception("injected fault at " + name);
          }) {}
    InjectedFault(const InjectedFault&) = delete;
    InjectedFault& operator=(const InjectedFault&) = delete;

    // How often the operation raised: a test that expects a failure checks that it happened.
    int Raised() const noexcept { return raised_; }

private:
    int raised_ = 0;
    vcl::TScopedFaultHook installed_;
};

}  // namespace app_test
