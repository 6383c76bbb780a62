// One value of a message's argument list: an int, float, double, bool, enumeration value (which
// keeps its type), 2D vector, string or pointer to a live game object.
//
//   MsgValue v(GameState::Battle);   v.As<GameState>();
//   MsgValue item(static_cast<GearStoneItem*>(p));   item.As<GearStoneItem*>();
//
// A pointer is read back as exactly the type it was stored as (debug builds check it), so a
// sender passes the type its message kind names, casting a derived view to that base first.
#pragma once

#include <glm/vec2.hpp>

#include <cassert>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>

class MsgValue {
 public:
  MsgValue() = default;
  MsgValue(int v) : value_(v) {}
  MsgValue(float v) : value_(v) {}
  MsgValue(double v) : value_(v) {}
  MsgValue(bool v) : value_(v) {}
  MsgValue(glm::vec2 v) : value_(v) {}
  MsgValue(std::string v) : value_(std::move(v)) {}
  MsgValue(std::string_view v) : value_(std::string(v)) {}
  MsgValue(const char* v) : value_(std::string(v)) {}
  template <class E>
    requires std::is_enum_v<E>
  MsgValue(E v) : value_(Enum{static_cast<int64_t>(v), &typeid(E)}) {}
  template <class T>
    requires std::is_class_v<T>
  MsgValue(T* v) : value_(Object{const_cast<void*>(static_cast<const void*>(v)), &typeid(T)}) {}
  // A pointer to anything but a class would turn into a bool; refuse it.
  template <class T>
    requires(!std::is_class_v<T>)
  MsgValue(T* v) = delete;

  // Reads the value as T: int, float, double, bool, glm::vec2, std::string, an enumeration or a
  // pointer to a class. Reading another type than the one stored is a programmer error.
  template <class T>
  T As() const {
    if constexpr (std::is_enum_v<T>) {
      const Enum& e = std::get<Enum>(value_);
      assert(*e.type == typeid(T) && "enumeration read as another type");
      return static_cast<T>(e.value);
    } else if constexpr (std::is_pointer_v<T>) {
      using Pointee = std::remove_pointer_t<T>;
      static_assert(std::is_class_v<Pointee>, "only pointers to classes are carried");
      const Object& o = std::get<Object>(value_);
      assert((o.pointer == nullptr || *o.type == typeid(Pointee)) && "pointer read as another type");
      return static_cast<T>(o.pointer);
    } else {
      return std::get<T>(value_);
    }
  }
  // A string is read by reference, without a copy.
  const std::string& AsString() const { return std::get<std::string>(value_); }

  template <class T>
  bool Is() const {
    if constexpr (std::is_enum_v<T>) {
      const Enum* e = std::get_if<Enum>(&value_);
      return e != nullptr && *e->type == typeid(T);
    } else if constexpr (std::is_pointer_v<T>) {
      const Object* o = std::get_if<Object>(&value_);
      return o != nullptr && *o->type == typeid(std::remove_pointer_t<T>);
    } else {
      return std::holds_alternative<T>(value_);
    }
  }

 private:
  struct Enum {
    int64_t value;
    const std::type_info* type;
  };
  struct Object {
    void* pointer;
    const std::type_info* type;
  };
  std::variant<std::monostate, int, float, double, bool, glm::vec2, std::string, Enum, Object>
      value_;
};
