// A component that records what happens to it, for tests of ownership and notification.
#pragma once

#include <string>
#include <vector>

#include "vcl/component.h"

namespace test {

using Journal = std::vector<std::string>;

class ProbeComponent : public vcl::TComponent {
public:
    ProbeComponent(vcl::TComponent* owner, std::string tag, Journal& journal)
        : TComponent(owner), tag_(std::move(tag)), journal_(journal) {}
    ~ProbeComponent() override { journal_.push_back("destroy " + tag_); }

    // Derived-class state that a handler in BeforeDestruction may read.
    virtual std::string Describe() const { return "probe " + tag_; }
    void BeforeDestruction() override {
        journal_.push_back("before " + Describe());
        TComponent::BeforeDestruction();
    }

    std::vector<std::pair<const vcl::TComponent*, vcl::TOperation>> notifications;

protected:
    void Notification(vcl::TComponent* component, vcl::TOperation operation) override {
        notifications.emplace_back(component, operation);
        if (operation == vcl::TOperation::opRemove)
            journal_.push_back(tag_ + " told of " + component->Name());
        TComponent::Notification(component, operation);
    }

private:
    std::string tag_;
    Journal& journal_;
};

}  // namespace test
