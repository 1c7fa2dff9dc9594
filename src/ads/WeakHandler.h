#pragma once
#include <functional>
#include <memory>

// An ad event handler that calls fn on its controller while that controller is still there: ad
// objects the network keeps on screen can outlive the controller that asked for them.
template <class T, class... A>
std::function<void(A...)> WeakHandler(const std::shared_ptr<T>& self, void (T::*fn)(A...)) {
  return [weak = std::weak_ptr<T>(self), fn](A... args) {
    if (std::shared_ptr<T> s = weak.lock()) ((*s).*fn)(args...);
  };
}
