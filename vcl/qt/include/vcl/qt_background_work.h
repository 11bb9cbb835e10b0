// Work that must not hold the message loop: reading a large file while the window stays
// responsive, so that the user's close (or any other input) is taken at once.
#pragma once

#include <functional>
#include <memory>

namespace vcl {

// Runs one piece of work at a time on a thread of its own, then what the work hands back from
// the message loop, through the dispatch point (an exception the work raised is raised there).
// The work touches no component and no window: those belong to the message loop's thread.
// Destroying it waits for work under way to return and drops what that work hands back.
class TBackgroundWork {
public:
    // What runs from the message loop once the work is done.
    using TFinish = std::function<void()>;

    TBackgroundWork();
    ~TBackgroundWork();
    TBackgroundWork(const TBackgroundWork&) = delete;
    TBackgroundWork& operator=(const TBackgroundWork&) = delete;

    // Starts `work`; only when not Busy(). Call it from the message loop's thread.
    void Start(std::function<TFinish()> work);
    // From Start until the finish has been handed to the message loop and called.
    bool Busy() const noexcept;

private:
    class TRunner;
    std::unique_ptr<TRunner> runner_;
};

}  // namespace vcl
