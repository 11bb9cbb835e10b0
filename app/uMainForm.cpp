// The main window: the frame host. It creates the three frames, keeps them in Panel3 and
// shows one at a time, selected by the buttons on Panel1.
#include "uMainForm.h"

#include "uFrame1.h"
#include "uFrame2.h"
#include "uFrame3.h"

using vcl::TComponent;
using vcl::TComponentList;
using vcl::TFrame;
using vcl::TObject;

// WinMain passes this pointer's address to Application->CreateForm.
TMainForm* MainForm = nullptr;

namespace {
constexpr vcl::TFieldInfo Fields[] = {
    VCL_PUBLISHED(TMainForm, Panel1),  VCL_PUBLISHED(TMainForm, Panel2),  VCL_PUBLISHED(TMainForm, Panel3),
    VCL_PUBLISHED(TMainForm, Button1), VCL_PUBLISHED(TMainForm, Button2), VCL_PUBLISHED(TMainForm, Button3),
};
// The handlers the description can bind its events to by name.
constexpr vcl::TMethodInfo Methods[] = {
    VCL_PUBLISHED(TMainForm, FormDestroy),
    VCL_PUBLISHED(TMainForm, Button1Click),
    VCL_PUBLISHED(TMainForm, Button2Click),
    VCL_PUBLISHED(TMainForm, Button3Click),
    VCL_PUBLISHED(TMainForm, FormCreate),
};
}  // namespace

constinit const vcl::TClassInfo TMainForm::ClassInfo{.Name = "TMainForm",
                                                     .Parent = &vcl::TForm::ClassInfo,
                                                     .Create = vcl::CreateInstance<TMainForm>,
                                                     .Fields = Fields,
                                                     .Methods = Methods};

TMainForm::TMainForm(TComponent* Owner) : vcl::TForm(Owner) {
    // The form owns each frame. InitFrames reads these globals, so they must be set before it
    // runs.
    Frame1 = new TFrame1(this);
    Frame2 = new TFrame2(this);
    Frame3 = new TFrame3(this);
    InitFrames();
}

// This constructor creates no frames and no list, so ShowFrame returns at once and SelectFrame
// changes nothing.
TMainForm::TMainForm(TComponent* Owner, int Dummy) : vcl::TForm(Owner, Dummy) {}

TMainForm::~TMainForm() = default;

void TMainForm::InitFrames() {
    // Any exception from the list or a frame is dropped, so the constructor still completes.
    try {
        // The first call creates the list; a later call empties it so no frame is listed twice.
        if (!FrameList) {
            FrameList = std::make_unique<TComponentList>();
            // The form already owns the frames, so the list must not destroy them.
            FrameList->SetOwnsObjects(false);
        } else {
            FrameList->Clear();
        }
        FrameList->Add(Frame1);
        FrameList->Add(Frame2);
        FrameList->Add(Frame3);
        for (int i = 0; i < FrameList->Count(); ++i) {
            // Entries that are not frames, such as a null global, are skipped.
            if (auto* frame = dynamic_cast<TFrame*>(FrameList->Items(i))) {
                frame->SetParent(Panel3);
                frame->Hide();
            }
        }
        // Code 2 is Button1's code, so the window opens on Frame1.
        SelectFrame(2);
    } catch (...) {
    }
}

void TMainForm::ShowFrame(TFrame* frame) {
    // A null frame, or no list (after FormDestroy or from the Dummy constructor), leaves
    // visibility untouched.
    if (!frame || !FrameList) return;
    try {
        for (int i = 0; i < FrameList->Count(); ++i) {
            if (auto* listed = dynamic_cast<TFrame*>(FrameList->Items(i))) {
                if (listed == frame) {
                    // Every other listed frame is hidden, so only this one stays visible; a frame
                    // not in the list leaves all hidden.
                    listed->BringToFront();
                    listed->Show();
                } else {
                    listed->Hide();
                }
            }
        }
    } catch (...) {
    }
}

// Codes 2, 3 and 4 map to Frame1, Frame2 and Frame3, as Button1 to Button3 send them; for example,
// 3 shows Frame2. Other codes are ignored.
void TMainForm::SelectFrame(int code) {
    switch (code) {
    case 2: ShowFrame(Frame1); break;
    case 3: ShowFrame(Frame2); break;
    case 4: ShowFrame(Frame3); break;
    default: break;
    }
}

// Nothing to do here: the frames are set up in the constructor.
void TMainForm::FormCreate(TObject*) {}

void TMainForm::FormDestroy(TObject*) {
    try {
        // Only the list goes; the frames live on with the form, and later ShowFrame calls return
        // early.
        FrameList.reset();
    } catch (...) {
    }
}

void TMainForm::Button1Click(TObject*) { SelectFrame(2); }

void TMainForm::Button2Click(TObject*) { SelectFrame(3); }

void TMainForm::Button3Click(TObject*) { SelectFrame(4); }
