/*
 * Puts a counting layer in front of SQLite's default VFS, forwarding calls to the real one. The
 * constructor saves the real layer in gReal and registers gCounting as the default; from then on
 * Open builds a CountedFile for each file, and SQLite reaches the other file functions through the
 * method table chosen there. Totals live in process-wide atomics and per-thread counts in tCalls.
 * A new instance does not reset them, so compare readings taken before and after the work.
 */
#include "engine/testing/sync_counting_vfs.h"

#include <sqlite3.h>

#include <atomic>
#include <cstddef>
#include <new>
#include <stdexcept>

namespace engine::testing {
namespace {

// Each file is this header followed by the real layer's own file object.
struct CountedFile {
  // Has to stay the first member: SQLite passes this address back as a sqlite3_file*, and Counted
  // casts it to the whole struct.
  sqlite3_file base;
  sqlite3_file* real;
  bool wal;
  bool durable;  // a file whose contents must outlive the process (not a temporary one)
  // Set by a write and cleared by a sync or close. Each change of it on a durable file moves
  // gUnsynced by one.
  std::atomic<bool> dirty;
};

// Also marks whether a counting layer is registered: null means none is.
sqlite3_vfs* gReal = nullptr;
std::atomic<uint64_t> gWrites{0}, gSyncs{0}, gWalSyncs{0};
std::atomic<int> gUnsynced{0};
thread_local VfsCalls tCalls;

CountedFile& Counted(sqlite3_file* f) { return *reinterpret_cast<CountedFile*>(f); }
sqlite3_file* Real(sqlite3_file* f) { return Counted(f).real; }

// Runs before the real call, so a write that then fails is counted as well.
void Wrote(sqlite3_file* f) {
  gWrites.fetch_add(1, std::memory_order_relaxed);
  ++tCalls.writes;
  CountedFile& c = Counted(f);
  // exchange returns the old value, so just the first write after a sync raises the count: three
  // writes and one sync give +1, then -1.
  if (c.durable && !c.dirty.exchange(true)) gUnsynced.fetch_add(1);
}

int Close(sqlite3_file* f) {
  CountedFile& c = Counted(f);
  // A file closed while dirty leaves the count, or gUnsynced would stay raised for a file that is
  // no longer open.
  if (c.dirty.exchange(false)) gUnsynced.fetch_sub(1);
  const int rc = c.real->pMethods ? c.real->pMethods->xClose(c.real) : SQLITE_OK;
  f->pMethods = nullptr;
  return rc;
}
int Read(sqlite3_file* f, void* out, int n, sqlite3_int64 at) {
  return Real(f)->pMethods->xRead(Real(f), out, n, at);
}
int Write(sqlite3_file* f, const void* data, int n, sqlite3_int64 at) {
  Wrote(f);
  return Real(f)->pMethods->xWrite(Real(f), data, n, at);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  Wrote(f);
  return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
  CountedFile& c = Counted(f);
  // Clean before the sync starts: a write racing with it stays to be synced.
  if (c.dirty.exchange(false)) gUnsynced.fetch_sub(1);
  const int rc = c.real->pMethods->xSync(c.real, flags);
  gSyncs.fetch_add(1);
  ++tCalls.syncs;
  // A log sync counts in both figures, so walSyncs is a part of syncs, not an addition to it.
  if (c.wal) {
    gWalSyncs.fetch_add(1);
    ++tCalls.walSyncs;
  }
  return rc;
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) {
  return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
  return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) {
  return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
  return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}
int Fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
  return Real(f)->pMethods->xFetch(Real(f), at, n, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 at, void* p) {
  return Real(f)->pMethods->xUnfetch(Real(f), at, p);
}

// One table per method version, so SQLite asks a file only for what its real layer has.
constexpr sqlite3_io_methods Methods(int version) {
  // The order must match the fields of sqlite3_io_methods. Version 1 ends at
  // DeviceCharacteristics, version 2 adds the Shm functions and version 3 adds Fetch and Unfetch;
  // SQLite does not call entries beyond the stated version.
  return {version,
          Close,
          Read,
          Write,
          Truncate,
          Sync,
          FileSize,
          Lock,
          Unlock,
          CheckReservedLock,
          FileControl,
          SectorSize,
          DeviceCharacteristics,
          ShmMap,
          ShmLock,
          ShmBarrier,
          ShmUnmap,
          Fetch,
          Unfetch};
}
// Indexed by version number; slot 0 is a filler so that no subtraction is needed.
constexpr sqlite3_io_methods kMethods[] = {Methods(1), Methods(1), Methods(2), Methods(3)};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
  // SQLite supplies the memory, szOsFile bytes of it, so the header is constructed in place and
  // never freed here.
  auto* c = new (f) CountedFile{};
  c->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(f) + sizeof(CountedFile));
  // Cleared first so that the test after xOpen shows whether the real layer set its methods.
  c->real->pMethods = nullptr;
  c->wal = (flags & SQLITE_OPEN_WAL) != 0;
  // Other kinds, such as temporary files, still add to the write and sync totals but never to
  // gUnsynced.
  c->durable = (flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_WAL |
                         SQLITE_OPEN_SUPER_JOURNAL)) != 0;
  const int rc = gReal->xOpen(gReal, name, c->real, flags, outFlags);
  // SQLite calls xClose even after a failed open if pMethods is set. Copying the real layer's
  // choice gets its file closed exactly when it asks for that.
  if (c->real->pMethods) {
    const int version = c->real->pMethods->iVersion;
    // Clamped to the tables there are: a version 4 file gets table 3, and version 0 gets table 1.
    f->pMethods = &kMethods[version < 1 ? 1 : version > 3 ? 3 : version];
  } else {
    f->pMethods = nullptr;
  }
  return rc;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) {
  return gReal->xDelete(gReal, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
  return gReal->xAccess(gReal, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
  return gReal->xFullPathname(gReal, name, n, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) { return gReal->xDlOpen(gReal, name); }
void DlError(sqlite3_vfs*, int n, char* out) { gReal->xDlError(gReal, n, out); }
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) {
  return gReal->xDlSym(gReal, handle, symbol);
}
void DlClose(sqlite3_vfs*, void* handle) { gReal->xDlClose(gReal, handle); }
int Randomness(sqlite3_vfs*, int n, char* out) { return gReal->xRandomness(gReal, n, out); }
int Sleep(sqlite3_vfs*, int micros) { return gReal->xSleep(gReal, micros); }
int CurrentTime(sqlite3_vfs*, double* out) { return gReal->xCurrentTime(gReal, out); }
int GetLastError(sqlite3_vfs*, int n, char* out) { return gReal->xGetLastError(gReal, n, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
  return gReal->xCurrentTimeInt64(gReal, out);
}

sqlite3_vfs gCounting{};

}  // namespace

SyncCountingVfs::SyncCountingVfs() {
  if (gReal != nullptr) throw std::logic_error("a SyncCountingVfs is registered already");
  sqlite3_initialize();
  gReal = sqlite3_vfs_find(nullptr);
  // xCurrentTimeInt64, forwarded above, exists from version 2 of the VFS structure on.
  if (gReal == nullptr || gReal->iVersion < 2)
    throw std::runtime_error("no SQLite file layer to count through");
  gCounting = sqlite3_vfs{};
  // Version 2 keeps SQLite from looking for the system call functions of version 3, which are left
  // null here.
  gCounting.iVersion = 2;
  // SQLite allocates this much per file, so it must hold both objects: a 24-byte header before a
  // 100-byte real one would need 124.
  gCounting.szOsFile = static_cast<int>(sizeof(CountedFile)) + gReal->szOsFile;
  gCounting.mxPathname = gReal->mxPathname;
  gCounting.zName = "sync-counting";
  gCounting.xOpen = Open;
  gCounting.xDelete = Delete;
  gCounting.xAccess = Access;
  gCounting.xFullPathname = FullPathname;
  gCounting.xDlOpen = DlOpen;
  gCounting.xDlError = DlError;
  gCounting.xDlSym = DlSym;
  gCounting.xDlClose = DlClose;
  gCounting.xRandomness = Randomness;
  gCounting.xSleep = Sleep;
  gCounting.xCurrentTime = CurrentTime;
  gCounting.xGetLastError = GetLastError;
  gCounting.xCurrentTimeInt64 = CurrentTimeInt64;
  if (sqlite3_vfs_register(&gCounting, 1) != SQLITE_OK) {
    // Lets a later constructor get past the check for an existing registration.
    gReal = nullptr;
    throw std::runtime_error("cannot register the counting SQLite file layer");
  }
}

SyncCountingVfs::~SyncCountingVfs() {
  sqlite3_vfs_unregister(&gCounting);
  // Registering a known layer again with 1 just makes it the default. gReal is still needed here,
  // so it is cleared last.
  sqlite3_vfs_register(gReal, 1);  // the system's own is the default again
  gReal = nullptr;
}

VfsCalls SyncCountingVfs::Total() const {
  // Three separate loads: while other threads write, the figures may come from slightly different
  // moments.
  return {gWrites.load(), gSyncs.load(), gWalSyncs.load()};
}

VfsCalls SyncCountingVfs::ThisThread() { return tCalls; }

int SyncCountingVfs::UnsyncedFiles() const { return gUnsynced.load(); }

}  // namespace engine::testing
