// A SQLite file layer over the system's own that counts what reaches the disk through it: writes
// and syncs, in total and by the calling thread, and whether every file written has been synced
// since. For tests and benchmarks that check a commit is on the disk, or off a thread.
//
//   engine::testing::SyncCountingVfs vfs;  // every connection opened from now on goes through it
//   auto before = vfs.Total();
//   ... commit ...
//   EXPECT_GT(vfs.Total().syncs, before.syncs);
//   EXPECT_EQ(vfs.UnsyncedFiles(), 0);
#pragma once

#include <cstdint>

namespace engine::testing {

struct VfsCalls {
  uint64_t writes = 0;    // xWrite and xTruncate
  uint64_t syncs = 0;     // xSync of any file
  uint64_t walSyncs = 0;  // xSync of a write-ahead log
  bool operator==(const VfsCalls&) const = default;
};

class SyncCountingVfs {
 public:
  // Registers itself as the default file layer; one at a time. Connections opened before keep
  // theirs.
  SyncCountingVfs();
  // Unregisters; every connection opened through it must be closed by then.
  ~SyncCountingVfs();
  SyncCountingVfs(const SyncCountingVfs&) = delete;
  SyncCountingVfs& operator=(const SyncCountingVfs&) = delete;

  // Calls made through it so far, by every thread.
  VfsCalls Total() const;
  // Calls made through it so far by the calling thread.
  static VfsCalls ThisThread();
  // Open files written since their last sync.
  int UnsyncedFiles() const;
};

}  // namespace engine::testing
