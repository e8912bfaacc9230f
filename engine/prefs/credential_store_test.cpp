/*
 * Runs the file-backed store against real files in a scratch folder and checks both what its calls
 * return and what they leave on disk: bytes, permission bits and temporary files. The tests before
 * the last first put a file in a known state, by hand or through an earlier store instance, then
 * open a new instance on the same path, so that its answers can come only from the file. The last
 * one goes through MakeCredentialStore to check which store is picked and where its file lands.
 */
#include "engine/prefs/credential_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/prefs/file_credential_store.h"
#include "engine/testing/scoped_env.h"
#include "engine/testing/scratch_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct CredentialFile : ::testing::Test {
  testing::ScratchFolder scratch{"creds"};
  // Initialised from scratch, so scratch must stay declared above it: members are initialised in
  // declaration order.
  const fs::path& dir = scratch.path();
};

mode_t ModeOf(const fs::path& p) {
  struct stat st {};
  EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
  // The mask drops the file type bits, so a regular file compares equal to a plain 0600.
  return st.st_mode & 07777;
}

std::string Contents(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(CredentialFile, FileStoreKeepsSecretsAcrossInstancesInAnOwnerOnlyFile) {
  const fs::path file = dir / "credentials";
  // What an interrupted earlier write might have left, readable by all.
  { std::ofstream(file.string() + ".tmp") << "stale"; }
  ::chmod((file.string() + ".tmp").c_str(), 0644);

  const mode_t oldMask = ::umask(0);  // the store must not rely on the umask
  {
    FileCredentialStore store(file);
    EXPECT_FALSE(store.Exists("PlayerPassword"));
    EXPECT_EQ(store.Read("PlayerPassword"), std::nullopt);
    EXPECT_TRUE(store.Erase("PlayerPassword")) << "erasing what is not there";
    ASSERT_TRUE(store.Write("PlayerPassword", "first"));
    // The explicit length keeps the embedded NUL. The secret also holds newlines and text shaped
    // like a size line, so it survives only if entries are cut by byte count.
    ASSERT_TRUE(store.Write("PlayerPassword", std::string("p\0ss\n12 3\n", 10)));
    ASSERT_TRUE(store.Write("Other", ""));
  }
  ::umask(oldMask);

  // The umask was 0 during the writes, so this mode comes from the store's own calls.
  EXPECT_EQ(ModeOf(file), 0600u);
  EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
  FileCredentialStore again(file);
  EXPECT_TRUE(again.Exists("PlayerPassword"));
  EXPECT_EQ(again.Read("PlayerPassword"), std::string("p\0ss\n12 3\n", 10));
  // An empty secret is still an entry and must not read as a missing one.
  EXPECT_EQ(again.Read("Other"), "");
  EXPECT_EQ(again.Read("playerpassword"), std::nullopt);
  ASSERT_TRUE(again.Erase("PlayerPassword"));
  EXPECT_FALSE(again.Exists("PlayerPassword"));
  EXPECT_TRUE(again.Exists("Other"));
  EXPECT_EQ(ModeOf(file), 0600u);
}

TEST_F(CredentialFile, FileStoreRefusesAFileOthersCouldRead) {
  const fs::path file = dir / "credentials";
  for (const mode_t mode : {0640, 0604, 0660, 0644}) {
    SCOPED_TRACE(mode);
    {
      FileCredentialStore store(file);
      ASSERT_TRUE(store.Write("PlayerPassword", "secret"));
    }
    ASSERT_EQ(::chmod(file.c_str(), mode), 0);
    // Taken after the chmod, to show that the refused Write and Erase leave the bytes alone.
    const std::string before = Contents(file);
    FileCredentialStore store(file);
    EXPECT_EQ(store.Read("PlayerPassword"), std::nullopt);
    EXPECT_FALSE(store.Exists("PlayerPassword"));
    EXPECT_FALSE(store.Write("PlayerPassword", "new"));
    EXPECT_FALSE(store.Erase("PlayerPassword"));
    EXPECT_EQ(Contents(file), before);
    EXPECT_EQ(ModeOf(file), mode);
    // Without this, the next round's first Write would meet the refused file and fail.
    fs::remove(file);
  }
}

TEST_F(CredentialFile, FileStoreRefusesASymlink) {
  const fs::path target = dir / "elsewhere";
  {
    FileCredentialStore store(target);
    ASSERT_TRUE(store.Write("PlayerPassword", "secret"));
  }
  // The target is a file the store accepts by its own path, so only the link can cause the
  // refusal.
  fs::create_symlink(target, dir / "credentials");
  FileCredentialStore store(dir / "credentials");
  EXPECT_EQ(store.Read("PlayerPassword"), std::nullopt);
}

TEST_F(CredentialFile, DamagedFileReadsAsEmptyAndTheNextWriteReplacesIt) {
  const fs::path file = dir / "credentials";
  // In turn: no header, an entry that promises a 6-byte secret but ends after its 14-byte key, and
  // a key size too large for a 64-bit size_t.
  for (const std::string& junk :
       {std::string("garbage"), std::string("skirmish-credentials 1\n14 6\nPlayerPassword"),
        std::string("skirmish-credentials 1\n99999999999999999999 1\nx")}) {
    SCOPED_TRACE(junk);
    { std::ofstream(file, std::ios::binary | std::ios::trunc) << junk; }
    ::chmod(file.c_str(), 0600);
    FileCredentialStore store(file);
    EXPECT_FALSE(store.Exists("PlayerPassword"));
    ASSERT_TRUE(store.Write("PlayerPassword", "fresh"));
    EXPECT_EQ(FileCredentialStore(file).Read("PlayerPassword"), "fresh");
  }
}

TEST_F(CredentialFile, WithoutASecretServiceTheFileStoreIsPicked) {
  ScopedEnv noRuntimeDir("XDG_RUNTIME_DIR", "");
  ScopedEnv noBus("DBUS_SESSION_BUS_ADDRESS", "");
  // Neither folder exists yet, so the write below works only if the factory creates both.
  const fs::path dataDir = dir / "data" / "skirmish";
  std::unique_ptr<CredentialStore> store = MakeCredentialStore(dataDir, 200ms);
  auto* fileStore = dynamic_cast<FileCredentialStore*>(store.get());
  ASSERT_NE(fileStore, nullptr);
  EXPECT_EQ(fileStore->file(), dataDir / "credentials");
  ASSERT_TRUE(store->Write("PlayerPassword", "secret"));
  EXPECT_EQ(store->Read("PlayerPassword"), "secret");
  EXPECT_EQ(ModeOf(dataDir / "credentials"), 0600u);
}

}  // namespace
}  // namespace engine
