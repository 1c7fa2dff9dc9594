#pragma once
#include <string>
#include <vector>

namespace eng {

// A scene that code loads by name, declared once as a constant (`inline const eng::SceneName
// kMenu{"MainMenuScene"};`) so that a misspelling fails the build and `sizzle check` can tell
// whether each has a file.
class SceneName {
 public:
  explicit SceneName(const char* name);
  SceneName(const SceneName&) = delete;
  SceneName& operator=(const SceneName&) = delete;

  const std::string& str() const { return name_; }
  operator const std::string&() const { return name_; }

  // Every scene name declared so far, in declaration order.
  static const std::vector<const SceneName*>& all();

 private:
  std::string name_;
};

}  // namespace eng
