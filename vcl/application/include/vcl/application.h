// TApplication: the program's one application object. It owns the forms it creates, runs
// the message loop and reports the exceptions that reach it.
#pragma once

#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "vcl/application_hooks.h"
#include "vcl/custom_form.h"
#include "vcl/icon.h"
#include "vcl/platform.h"

namespace vcl {

class TApplication : public TComponent, public TApplicationHooks {
    VCL_CLASS(TApplication)
    using TLinkNotified = TApplication;  // its Notification looks after its links only

public:
    // `title`: the program file's name without directory or extension.
    TApplication(TPlatform& platform, std::string_view title);
    ~TApplication() override;

    // Runs the start-up hook, if one is registered (this program registers none).
    void Initialize();

    // Allocates the form and stores it into `*reference` before its constructor runs,
    // constructs it with the application as owner, then raises OnCreate. If the constructor
    // raises, `*reference` is empty again and the exception goes on. The first form created
    // becomes the main form.
    template <typename Form>
    void CreateForm(Form** reference);

    // Shows the main form and runs the message loop until Terminate().
    void Run();
    void Terminate();
    bool Terminated() const noexcept { return terminated_; }

    TCustomForm* MainForm() const noexcept { return main_form_; }
    const std::string& Title() const noexcept { return title_; }
    const std::optional<TIconImage>& Icon() const noexcept { return icon_; }

    // The error box: the message, the title as caption, the error icon, one OK button.
    void ShowException(const Exception& exception);
    // Reports the exception being handled (inside a catch block only): EAbort silently,
    // any other Exception in the error box, anything else in a generic one.
    void HandleException(TObject* sender) override;
    void FormClosed(TCustomForm& form) override;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    void FormCreated(TComponent* form);

    TPlatform& platform_;
    std::string title_;
    std::optional<TIconImage> icon_;
    TCustomForm* main_form_ = nullptr;
    bool terminated_ = false;
    // Installed for as long as the application lives; the forms go before these do.
    TScopedPeerFactory installed_peers_;
    TScopedApplicationHooks installed_hooks_;
};

// The application object; it exists from the process's start-up to its shutdown.
extern TApplication* Application;

// The start-up hook that TApplication::Initialize runs; none unless someone registers one.
using TStartupHook = void (*)();
template <>
TStartupHook& THookSlot<TStartupHook>::Installed() noexcept;
using TScopedStartupHook = TScopedHook<TStartupHook>;

template <typename Form>
void TApplication::CreateForm(Form** reference) {
    void* memory = Form::operator new(sizeof(Form));
    *reference = static_cast<Form*>(memory);
    Form* form = nullptr;
    try {
        form = ::new (memory) Form(this);
    } catch (...) {
        *reference = nullptr;
        Form::operator delete(memory);
        throw;
    }
    FormCreated(form);
}

// The generic text for a failure that is not an Exception.
std::string UnexpectedErrorText();

}  // namespace vcl
