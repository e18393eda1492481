// The install tree: `cmake --install` into a fresh prefix puts every file where the desktop,
// the man reader and the program look for it, and the desktop entry leads to the program and
// its icon.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "packaging/shell.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using pp::testing::missing_tool;
using pp::testing::quoted;
using pp::testing::run_shell;

const std::string kId = POBBIN_APP_ID;

// Width and height from a PNG's header; {0, 0} for anything else.
std::pair<int, int> png_size(const fs::path& file) {
  unsigned char h[24] = {};
  std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(h), sizeof h);
  if (h[1] != 'P' || h[2] != 'N' || h[3] != 'G') return {0, 0};
  auto be32 = [&](int at) { return h[at] << 24 | h[at + 1] << 16 | h[at + 2] << 8 | h[at + 3]; };
  return {be32(16), be32(20)};
}

// The keys of a desktop entry's [Desktop Entry] group.
std::map<std::string, std::string> desktop_keys(const fs::path& file) {
  std::map<std::string, std::string> keys;
  std::ifstream in(file);
  bool in_entry = false;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] == '[') in_entry = line == "[Desktop Entry]";
    const auto eq = line.find('=');
    if (in_entry && eq != std::string::npos) keys[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return keys;
}

class InstallTree : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto install = run_shell(quoted(POBBIN_CMAKE) + " --install " + quoted(POBBIN_BUILD_DIR) +
                                   " --prefix " + quoted(root));
    ASSERT_EQ(install.exit_code, 0) << install.output;
  }
  pp::testing::TempDir temp;
  const fs::path root = temp / "prefix";
  const fs::path desktop_entry = root / "share/applications" / (kId + ".desktop");
  const fs::path metainfo = root / "share/metainfo" / (kId + ".metainfo.xml");
};

TEST_F(InstallTree, EveryFileIsWhereItBelongs) {
  for (const char* file :
       {"games/pobbin", "share/pobbin/assets/manifest", "share/pobbin/screenshot.png",
        "share/man/man6/pobbin.6.gz", "share/doc/pobbin/copyright", "share/doc/pobbin/changelog.gz"})
    EXPECT_TRUE(fs::is_regular_file(root / file)) << file;
  EXPECT_TRUE(fs::is_regular_file(desktop_entry));
  EXPECT_TRUE(fs::is_regular_file(metainfo));
  EXPECT_NE(fs::status(root / "games/pobbin").permissions() & fs::perms::owner_exec, fs::perms::none);

  // Every generated asset, and nothing else, in the folder the program looks in.
  const fs::path built_assets = POBBIN_TEST_ASSET_DIR;
  size_t built = 0;
  for (const auto& f : fs::directory_iterator(built_assets)) {
    ++built;
    EXPECT_TRUE(fs::exists(root / "share/pobbin/assets" / f.path().filename()))
        << f.path().filename();
  }
  EXPECT_EQ(built,
            static_cast<size_t>(std::distance(fs::directory_iterator(root / "share/pobbin/assets"),
                                              fs::directory_iterator())));

  // The icon at each usual size, each as large as its folder says.
  for (int size : {16, 32, 48, 64, 128, 256, 512}) {
    const std::string px = std::to_string(size);
    const fs::path icon = root / "share/icons/hicolor" / (px + "x" + px) / "apps" / (kId + ".png");
    EXPECT_EQ(png_size(icon), std::make_pair(size, size)) << icon;
  }
}

TEST_F(InstallTree, DesktopEntryAndMetainfoPassTheirValidators) {
  for (const auto& [tool, package] : {std::pair{"desktop-file-validate", "desktop-file-utils"},
                                      std::pair{"appstreamcli", "appstream"}})
    ASSERT_EQ(missing_tool(tool, package), "");
  const auto desktop = run_shell("desktop-file-validate " + quoted(desktop_entry));
  EXPECT_EQ(desktop.exit_code, 0) << desktop.output;
  EXPECT_EQ(desktop.output, "");  // hints are printed but do not fail
  const auto appstream = run_shell("appstreamcli validate --no-net " + quoted(metainfo));
  EXPECT_EQ(appstream.exit_code, 0) << appstream.output;
  // Nor does it name an address a validation would have to reach (no published screenshot).
  const auto online = run_shell("appstreamcli validate " + quoted(metainfo));
  EXPECT_EQ(online.exit_code, 0) << online.output;

  const std::string meta = pp::testing::read_file(metainfo);
  EXPECT_NE(meta.find("<launchable type=\"desktop-id\">" + kId + ".desktop</launchable>"),
            std::string::npos);
  EXPECT_NE(meta.find("<binary>pobbin</binary>"), std::string::npos);
  EXPECT_NE(meta.find("<release version=\"" POBBIN_VERSION "\""), std::string::npos)
      << "a new version gets its release in the metainfo's template";
  EXPECT_EQ(meta.find("<screenshots>"), std::string::npos)
      << "a screenshot only once one is published (POBBIN_SCREENSHOT_URL)";
}

TEST_F(InstallTree, DesktopEntryStartsTheInstalledProgramWithItsIcon) {
  const auto keys = desktop_keys(desktop_entry);
  ASSERT_TRUE(keys.count("Exec") && keys.count("Icon"));

  EXPECT_EQ(keys.count("StartupWMClass") ? keys.at("StartupWMClass") : "", kId)
      << "the class the game's window has";
  // Exec names the program as the PATH finds it, with the prefix's games/ on the PATH.
  const std::string exec = keys.at("Exec");
  EXPECT_EQ(exec.find('/'), std::string::npos) << exec;
  const auto version = run_shell("cd " + quoted(temp.path()) + " && PATH=" + quoted(root / "games") +
                                 ":\"$PATH\" " + exec + " --version");
  EXPECT_EQ(version.exit_code, 0) << version.output;
  EXPECT_EQ(version.output.rfind("pobbin " POBBIN_VERSION " (commit ", 0), 0u) << version.output;

  // Icon is a theme name, found in hicolor at the size menus use.
  const std::string icon = keys.at("Icon");
  EXPECT_EQ(icon, kId);
  EXPECT_TRUE(fs::is_regular_file(root / "share/icons/hicolor/48x48/apps" / (icon + ".png")));
}

TEST_F(InstallTree, ManPageIsMadeFromHelp) {
  const auto page = run_shell("gzip -dc " + quoted(root / "share/man/man6/pobbin.6.gz"));
  ASSERT_EQ(page.exit_code, 0) << page.output;
  EXPECT_NE(page.output.find(".TH POBBIN \"6\""), std::string::npos);
  EXPECT_NE(page.output.find("\\fB\\-\\-headless\\fR"), std::string::npos)
      << "the options of --help";
  EXPECT_NE(page.output.find("data.ini"), std::string::npos) << "where the save lives";
  // Each option on a line of its own with what it does, and the controls.
  for (const char* option : {"\\-\\-os", "\\-\\-display", "\\-\\-dpi", "\\-\\-locale", "\\-\\-debug"})
    EXPECT_NE(page.output.find(std::string(".TP\n\\fB") + option), std::string::npos) << option;
  for (const char* control : {"F11", "F3", "keypad", "mouse", "Escape"})
    EXPECT_NE(page.output.find(control), std::string::npos) << control;
}

}  // namespace
