#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace chronark {

// What changed, as an observable reports it: nothing in particular, a small integer code
// or a settings key. An integer never equals a text; the absent value equals only itself.
using StateChange = std::variant<std::monostate, int, std::string>;

namespace observer_detail {
struct Registry;
}

// One registration on an Observable, owned by whoever registered. Destroying it (or calling
// reset) removes the entry, so a callback never outlives the object it belongs to; an entry
// removed while a notification is under way is not called any more. It stays harmless when
// the observable is gone first.
class [[nodiscard]] Subscription {
  public:
    Subscription() = default;
    ~Subscription();
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    // Removes the entry now; later calls do nothing.
    void reset();
    bool active() const;

  private:
    friend class Observable;
    Subscription(std::weak_ptr<observer_detail::Registry> registry, std::uint64_t id)
        : registry_(std::move(registry)), id_(id) {}

    std::weak_ptr<observer_detail::Registry> registry_;
    std::uint64_t id_ = 0;
};

// Change notification for objects that others follow (settings, documents, drawing settings,
// timers). Two lists in registration order: listeners, called without arguments when their
// state change matches (or for any change), and observers, called with the state change.
// Notification is synchronous, on the one GUI thread; it walks a snapshot of the lists, so
// callbacks may register, unregister or notify again without harm.
class Observable {
  public:
    Observable();
    virtual ~Observable();
    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;

    Subscription listen_for(StateChange state_change, std::function<void()> callback);
    Subscription listen_for_any(std::function<void()> callback);
    Subscription register_observer(std::function<void(const StateChange&)> callback);

  protected:
    // Calls the matching listeners in order, then every observer in order.
    void notify(const StateChange& state_change = {});

  private:
    std::shared_ptr<observer_detail::Registry> registry_;
};

// Follows one observable at a time, which may change (the main panel follows whichever
// document is open). The callback gets the observable followed. Destroying the listener
// stops the calls.
template <typename T = Observable>
class Listener {
  public:
    explicit Listener(std::function<void(T*)> callback) : callback_(std::move(callback)) {}
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    // Stops following the current observable; follows the new one (none for nullptr) and,
    // when there is one, calls the callback once at once.
    void set_observable(T* observable) {
        subscription_.reset();
        observable_ = observable;
        if (observable_ == nullptr) {
            return;
        }
        subscription_ = observable_->listen_for_any([this] { callback_(observable_); });
        callback_(observable_);
    }

  private:
    std::function<void(T*)> callback_;
    T* observable_ = nullptr;
    Subscription subscription_;
};

}  // namespace chronark
