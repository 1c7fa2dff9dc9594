#pragma once
#include <memory>

namespace eng {

// Base of everything a scene owns. Its life token lets Ref<T> notice when the object is gone.
class Object {
 public:
  Object() : life_(std::make_shared<Object*>(this)) {}
  virtual ~Object() { *life_ = nullptr; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::shared_ptr<Object*>& lifeToken() const { return life_; }
  // True once Destroy was called; the object lives until the end of the frame.
  bool isDestroying() const { return destroying_; }

 protected:
  bool destroying_ = false;
  friend class World;

 private:
  std::shared_ptr<Object*> life_;
};

// Non-owning reference that reads as null once its target has been deleted.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : token_(p ? p->lifeToken() : nullptr), ptr_(p) {}
  template <class U>
  Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}

  T* get() const { return token_ && *token_ ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  operator T*() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  std::shared_ptr<Object*> token_;
  T* ptr_ = nullptr;
};

}  // namespace eng
