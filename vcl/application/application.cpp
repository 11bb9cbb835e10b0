/*
 * Defines the application object's behaviour. The constructor loads the MAINICON resource and
 * hands it to the platform, and its members install the platform's peer factory and the
 * application itself as hooks. Forms made through CreateForm reach FormCreated, where the first
 * one created becomes the main form if it is a TCustomForm. Run shows that form and enters the
 * platform's message loop. FormClosed ends the loop for the main form and hides any other, and the
 * destructor destroys owned components before the scoped installations in its members are undone.
 */
#include "vcl/application.h"

#include <exception>

#include "vcl/exception.h"
#include "vcl/resources.h"

namespace vcl {

TApplication* Application = nullptr;

namespace {
// Installed hands out this variable by reference as the TStartupHook slot; Initialize reads it
// directly.
TStartupHook startup_hook = nullptr;
}  // namespace

template <>
TStartupHook& THookSlot<TStartupHook>::Installed() noexcept { return startup_hook; }

constinit const TClassInfo TApplication::ClassInfo{.Name = "TApplication", .Parent = &TComponent::ClassInfo};

namespace {

// The icon every form without one of its own shows; a program without it simply has none.
std::optional<TIconImage> LoadMainIcon() {
    // A missing entry and an icon that fails to decode both give no icon; any other exception from
    // DecodeIcon passes on to the constructor.
    const TResourceEntry* entry = FindResource(ModuleResources, RT_ICON, "MAINICON");
    if (!entry) return std::nullopt;
    try {
        return DecodeIcon(entry->Data);
    } catch (const EInvalidGraphic&) {
        return std::nullopt;
    }
}

}  // namespace

std::string UnexpectedErrorText() { return "An unexpected error occurred that the program could not report."; }

TApplication::TApplication(TPlatform& platform, std::string_view title)
    : TComponent(nullptr),
      platform_(platform),
      title_(title),
      icon_(LoadMainIcon()),
      installed_peers_(&platform_.Peers()),
      installed_hooks_(this) {
    // The platform gets an icon only when the resource existed and decoded.
    if (icon_) platform_.SetApplicationIcon(*icon_);
}

TApplication::~TApplication() {
    // The forms go first, while the peers' factory and these hooks still work for them.
    DestroyComponents();
}

void TApplication::Initialize() {
    if (startup_hook) startup_hook();
}

void TApplication::FormCreated(TComponent* form) {
    // AfterConstruction runs once the constructor has finished, before the main form is chosen.
    form->AfterConstruction();
    // Only the first form created is considered; if it is not a TCustomForm, main_form_ stays null
    // and the next form created is tried.
    if (!main_form_) {
        main_form_ = dynamic_cast<TCustomForm*>(form);
        // Registering for free notification lets Notification clear main_form_ if that form is
        // destroyed first.
        if (main_form_) main_form_->FreeNotification(this);
    }
}

void TApplication::Run() {
    if (!main_form_) return;
    main_form_->Show();
    // If Terminate ran while the form was being shown, the loop is not entered.
    if (!terminated_) platform_.RunMessageLoop();
}

void TApplication::Terminate() {
    // The flag covers a Terminate that comes before Run reaches the loop; Quit stops a loop
    // already running.
    terminated_ = true;
    platform_.Quit();
}

void TApplication::ShowException(const Exception& exception) { platform_.ShowErrorBox(title_, exception.Message()); }

void TApplication::HandleException(TObject*) {
    try {
        // Rethrows the exception being handled; with none active, the language calls
        // std::terminate.
        throw;
    } catch (const EAbort&) {
    } catch (const Exception& exception) {
        ShowException(exception);
    } catch (const std::exception& exception) {
        // The text is the generic sentence, a blank line, then what().
        platform_.ShowErrorBox(title_, UnexpectedErrorText() + "\n\n" + exception.what());
    } catch (...) {
        platform_.ShowErrorBox(title_, UnexpectedErrorText());
    }
}

void TApplication::FormClosed(TCustomForm& form) {
    // Closing the main window ends the program; the window itself lives until shutdown.
    if (&form == main_form_)
        Terminate();
    else
        form.Hide();
}

void TApplication::Notification(TComponent* component, TOperation operation) {
    // Later Run and FormClosed calls then do not use a destroyed form.
    if (operation == TOperation::opRemove && component == main_form_) main_form_ = nullptr;
    TComponent::Notification(component, operation);
}

}  // namespace vcl
