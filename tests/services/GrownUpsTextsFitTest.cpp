#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/bridge/ToastOverlay.h"
#include "platform/object/Transform.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Language.h"
#include "platform/services/Prefs.h"
#include "platform/ui/Text.h"
#include "services/ParentalGate.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

// One text of the template: where it is used, its context and its English.
struct Entry {
  std::vector<std::string> where;
  std::string context, english;
};

std::string unquote(const std::string& s) {
  std::string out;
  for (size_t i = s.find('"') + 1; i < s.size() && s[i] != '"'; ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      ++i;
      out += s[i] == 'n' ? '\n' : s[i];
    } else {
      out += s[i];
    }
  }
  return out;
}

// The template's entries (it is written without wrapping: one line a field).
std::vector<Entry> readTemplate() {
  std::ifstream in(std::string(SIZZLE_SOURCE_DIR) + "/assets/locale/sizzle.pot");
  std::vector<Entry> entries;
  Entry e;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("#: ", 0) == 0) {
      for (size_t at = 3; at < line.size();) {
        size_t end = line.find(' ', at);
        if (end == std::string::npos) end = line.size();
        std::string ref = line.substr(at, end - at);
        e.where.push_back(ref.substr(0, ref.find(':', ref.find('.'))));
        at = end + 1;
      }
    } else if (line.rfind("msgctxt ", 0) == 0) {
      e.context = unquote(line);
    } else if (line.rfind("msgid ", 0) == 0) {
      e.english = unquote(line);
      if (!e.english.empty()) entries.push_back(e);
      e = {};
    }
  }
  return entries;
}

// Every object under `t`, shown or not.
void collect(Transform& t, std::vector<Text*>& texts) {
  for (Text* text : t.gameObject().GetComponents<Text>()) texts.push_back(text);
  for (Transform* child : t.children()) collect(*child, texts);
}

struct Shape {
  int width, height;
  const char* name;
};
constexpr Shape kShapes[] = {{1024, 768, "4:3"}, {1280, 720, "16:9"}, {2560, 720, "32:9"}};

// Every grown-ups' text of every language laid out with the real fonts in the box it is shown in, on
// 4:3, 16:9 and 32:9 screens: a word sticking out or lines running past the box fail. Texts of the
// templates are measured where the templates show them; texts of the code are toasts; the gate's
// question is measured with each number word in every place.
class GrownUpsTextsFitTest : public EngineTest {
 protected:
  void check(const std::string& what, const Text& text) {
    const Text::Fit fit = text.fit();
    EXPECT_TRUE(fit.fits()) << language << " at " << shape << ": " << what << " \"" << text.shown() << "\" is "
                            << fit.width << " x " << fit.height << " in a box of " << fit.boxWidth << " x "
                            << fit.boxHeight;
  }
  std::string language, shape;
};

TEST_F(GrownUpsTextsFitTest, EveryTextOfEveryLanguageFitsItsBoxOnEveryScreenShape) {
  const std::vector<Entry> entries = readTemplate();
  ASSERT_FALSE(entries.empty());
  std::set<std::string> templates, ofTemplates, ofCode;
  for (const Entry& e : entries)
    for (const std::string& where : e.where) {
      if (where.rfind("assets/prefabs/", 0) == 0) {
        templates.insert("Prefabs/" + where.substr(15, where.size() - 15 - 5));
        if (e.context.empty()) ofTemplates.insert(e.english);
      } else if (where.rfind("src/", 0) == 0) {
        ofCode.insert(e.english);
      }
    }
  templates.insert("Prefabs/Toast");
  EngineOptions probe;
  startEngine(probe);
  const std::vector<std::string> languages = engine->language().available();
  for (const Shape& s : kShapes)
    for (const std::string& code : languages) {
      language = code;
      shape = s.name;
      EngineOptions options;
      options.width = s.width;
      options.height = s.height;
      options.language = code;
      startEngine(options);
      engine->setDrawing(false);
      ASSERT_EQ(engine->language().code(), code);
      for (const std::string& path : templates) {
        GameObject* root = engine->scenes().Instantiate(path);
        ASSERT_NE(root, nullptr) << path;
        step();
        std::vector<Text*> texts;
        collect(root->transform(), texts);
        for (Text* t : texts)
          if (ofTemplates.count(t->text)) check(path + " " + t->gameObject().name(), *t);
        if (auto* gate = root->GetComponent<ParentalGate>()) {
          Text& question = *gate->question;
          for (const std::string& word : gate->numberWords) {
            const std::string w = engine->language().text("number word", word);
            question.text = Language::format(engine->language().text(gate->questionPattern), {w, w, w});
            check(path + " question", question);
          }
          question.text = gate->restingText;
          check(path + " resting", question);
        }
        if (auto* toast = root->GetComponent<ToastOverlay>())
          for (const std::string& english : ofCode) {
            toast->message->text = english;
            check(path + " toast", *toast->message);
          }
        engine->world().Destroy(root);
        step();
      }
    }
}

}  // namespace
