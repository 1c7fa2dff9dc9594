/*
 * Collects every fault of the asset folders in one list: scenes first, then templates, the build
 * order, media, the caller's own checks, and last the scene names used in code. One SceneSource
 * answers what the scene validator asks, with templates and scenes looked up on disk and resources
 * in the given Resources. Printing waits until the end, so that faults of equal text can be
 * dropped and the number returned matches the lines shown.
 */
#include "platform/scene/AssetCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "platform/audio/SoundBounds.h"
#include "platform/image/ImageFile.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneName.h"
#include "platform/scene/TemplatePath.h"
#include "platform/services/Resources.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

// A path that is no regular file gives nullopt, an empty file gives an empty string, so callers
// can tell the two apart. Binary mode keeps the bytes as stored, which the media checks need.
std::optional<std::string> readFile(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  std::stringstream buf;
  buf << in.rdbuf();
  return buf.str();
}

// JSON files under dir, sorted, so that the report reads the same on every machine.
std::vector<fs::path> jsonFiles(const fs::path& dir, bool recursive) {
  std::vector<fs::path> out;
  std::error_code ec;
  // A folder that does not exist gives an empty list instead of an exception from the iterators
  // below.
  if (!fs::is_directory(dir, ec)) return out;
  auto take = [&](const fs::directory_entry& e) {
    if (e.is_regular_file() && e.path().extension() == ".json") out.push_back(e.path());
  };
  if (recursive)
    for (const auto& e : fs::recursive_directory_iterator(dir, ec)) take(e);
  else
    for (const auto& e : fs::directory_iterator(dir, ec)) take(e);
  std::sort(out.begin(), out.end());
  return out;
}

// Every picture and sound under the resources that play would refuse to decode, with the reason.
void checkMedia(const fs::path& resourcesDir, std::vector<SceneFault>& faults) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& e : fs::recursive_directory_iterator(resourcesDir, ec)) {
    const auto ext = e.path().extension();
    if ((ext == ".wav" || ext == ".ogg" || ext == ".webp" || ext == ".png" || ext == ".jpg") && e.is_regular_file(ec))
      files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    const std::string text = readFile(file).value_or("");
    const std::vector<unsigned char> bytes(text.begin(), text.end());
    const bool sound = file.extension() == ".wav" || file.extension() == ".ogg";
    if (auto refused = sound ? soundRefusal(bytes.data(), bytes.size()) : ImageFile::refusal(bytes))
      faults.push_back({file.generic_string(), "", *refused});
  }
}

}  // namespace

int checkAssets(const std::string& assetsDir, Resources& resources, std::ostream& out,
                const std::vector<const SceneName*>& scenesInCode, const MoreAssetChecks& more) {
  const fs::path root(assetsDir);
  const fs::path scenesDir = root / "scenes", prefabsDir = root / "prefabs";
  SceneSource source;
  source.readTemplate = [prefabsDir](const std::string& path) -> std::optional<SceneSource::File> {
    const auto below = templateSubpath(path);
    // A path that templateSubpath does not accept counts as no template, before the disk is
    // touched.
    if (!below) return std::nullopt;
    const fs::path file = prefabsDir / (*below + ".json");
    auto text = readFile(file);
    if (!text) return std::nullopt;
    return SceneSource::File{file.generic_string(), std::move(*text)};
  };
  // Only the resource lookup is taken from here; templates and scenes keep the disk lookups of
  // this function.
  source.hasResource = SceneSource::fromResources(resources).hasResource;
  source.hasScene = [scenesDir](const std::string& name) {
    std::error_code ec;
    return fs::is_regular_file(scenesDir / (name + ".json"), ec);
  };

  std::vector<SceneFault> faults;
  int files = 0;
  const fs::path buildFile = scenesDir / "build.json";
  for (const fs::path& file : jsonFiles(scenesDir, false)) {
    // The build order lies among the scenes but is read on its own below. The paths compare equal
    // because both are made from scenesDir.
    if (file == buildFile) continue;
    ++files;
    auto found = validateSceneFile(SceneFileKind::Scene, file.generic_string(), readFile(file).value_or(""), source);
    faults.insert(faults.end(), found.begin(), found.end());
  }
  for (const fs::path& file : jsonFiles(prefabsDir, true)) {
    ++files;
    // The path by which the template is placed: ui/Button.json under prefabs becomes the prefix
    // followed by "ui/Button".
    const std::string self = kTemplatePrefix + fs::relative(file, prefabsDir).replace_extension().generic_string();
    auto found =
        validateSceneFile(SceneFileKind::Template, file.generic_string(), readFile(file).value_or(""), source, self);
    faults.insert(faults.end(), found.begin(), found.end());
  }
  if (auto text = readFile(buildFile)) {
    ++files;
    parseBuildOrder(buildFile.generic_string(), *text, faults, source.hasScene);
  } else {
    faults.push_back({buildFile.generic_string(), "", "missing: the build order names the game's scenes"});
  }
  checkMedia(resources.root(), faults);
  // An empty std::function must not be called, hence the test.
  if (more) files += more(assetsDir, faults);
  for (const SceneName* name : scenesInCode)
    if (!source.hasScene(*name))
      faults.push_back({"game code", "",
                        "no scene \"" + name->str() + "\" (no file " +
                            (scenesDir / (name->str() + ".json")).generic_string() + ")"});

  // A template placed by several files reports its faults once.
  std::set<std::string> printed;
  // insert tells whether the text is new, so lines keep the order in which the faults were found.
  // Three faults, two of them with the same text, print two lines and return 2.
  for (const SceneFault& f : faults)
    if (printed.insert(f.text()).second) out << f.text() << '\n';
  const int count = static_cast<int>(printed.size());
  out << "check: " << files << " files, " << count << (count == 1 ? " fault" : " faults") << '\n';
  return count;
}

}  // namespace eng
