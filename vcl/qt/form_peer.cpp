// A form: a top-level window whose client area is the form's client size. Closing it and
// resizing it go to the model; so does Tab, whose cycle is the model's.
#include <QCloseEvent>
#include <QResizeEvent>

#include "dispatch.h"
#include "peers.h"
#include "qt_convert.h"
#include "vcl/form.h"

namespace vcl::qt {

namespace {

class FormWidget final : public QWidget {
public:
    explicit FormWidget(TCustomForm& form) : form_(form) {
        setAutoFillBackground(true);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        // The model decides what closing means; the window stays until the form is destroyed.
        event->ignore();
        Dispatch([&] { form_.Close(); });
    }
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        const QSize size = event->size();
        Dispatch([&] { form_.SetBounds(form_.Left(), form_.Top(), size.width(), size.height()); });
    }
    bool focusNextPrevChild(bool next) override {
        Dispatch([&] { form_.SelectNext(next); });
        return true;
    }

private:
    TCustomForm& form_;
};

class FormPeer final : public WidgetPeer {
public:
    explicit FormPeer(TCustomForm& form) : WidgetPeer(form, std::make_unique<FormWidget>(form)), form_(form) {}

protected:
    void ApplyBounds() override {
        const QRect bounds = ToQRect(form_.Left(), form_.Top(), form_.Width(), form_.Height());
        Widget()->move(bounds.topLeft());
        Widget()->resize(bounds.size());
    }
    void Apply(TPeerChange change) override {
        if (change == TPeerChange::Text) Widget()->setWindowTitle(ToQString(form_.Caption()));
        // A window the program shows is the one the user works in next.
        if (change == TPeerChange::Visible && form_.Visible()) Widget()->activateWindow();
    }

private:
    TCustomForm& form_;
};

}  // namespace

std::unique_ptr<TControlPeer> CreateFormPeer(TCustomForm& form) { return MakePeer<FormPeer>(form); }

}  // namespace vcl::qt
