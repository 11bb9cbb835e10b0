#include <QObject>

#include <cassert>
#include <exception>
#include <thread>
#include <utility>

#include "dispatch.h"
#include "vcl/qt_background_work.h"

namespace vcl {

class TBackgroundWork::TRunner final : public QObject {
public:
    ~TRunner() override {
        // The thread posts to this object; it must be done before the object goes. What it
        // posted goes with the object, uncalled.
        if (thread_.joinable()) thread_.join();
    }

    void Start(std::function<TFinish()> work) {
        assert(!busy_ && "one piece of work at a time");
        busy_ = true;
        thread_ = std::thread([this, work = std::move(work)] {
            TFinish finish;
            try {
                finish = work();
            } catch (...) {
                finish = [error = std::current_exception()] { std::rethrow_exception(error); };
            }
            QMetaObject::invokeMethod(
                this, [this, finish = std::move(finish)]() mutable { Finish(std::move(finish)); },
                Qt::QueuedConnection);
        });
    }

    bool Busy() const noexcept { return busy_; }

private:
    void Finish(TFinish finish) {
        // The thread has posted its last; it only has to return.
        thread_.join();
        busy_ = false;
        // May start the next piece of work, or end the owner of this runner.
        qt::Dispatch(std::move(finish));
    }

    std::thread thread_;
    bool busy_ = false;
};

TBackgroundWork::TBackgroundWork() : runner_(std::make_unique<TRunner>()) {}

TBackgroundWork::~TBackgroundWork() = default;

void TBackgroundWork::Start(std::function<TFinish()> work) { runner_->Start(std::move(work)); }

bool TBackgroundWork::Busy() const noexcept { return runner_->Busy(); }

}  // namespace vcl
