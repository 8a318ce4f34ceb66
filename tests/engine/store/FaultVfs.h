#pragma once
// An SQLite VFS for tests that passes everything to the real one and fails or dies on cue:
// a full disk refusing the -shm (the wal-index) or any write, or a SIGKILL at the Nth write,
// sync or file creation. Installed as the default VFS, so the store under test uses it
// without knowing. One at a time; the destructor puts the real VFS back as the default. The
// VFS itself lives on (a connection opened under it may outlive the guard) and passes
// everything through once no guard is on.
#include <signal.h>
#include <sqlite3.h>

#include <atomic>
#include <cstring>

namespace engine::testing_support {

class FaultVfs {
public:
    // What fails while the fault is on.
    bool failShm = false;     // mapping the wal-index: SQLITE_IOERR_SHMSIZE, as ENOSPC gives
    bool failWrites = false;  // every write of every file: SQLITE_FULL
    int killAtOp = -1;        // >= 0: SIGKILL when this many writes, syncs and creations have gone by

    FaultVfs() {
        Shared& sh = shared();
        if (!sh.real) {
            sh.real = sqlite3_vfs_find(nullptr);
            sh.vfs = *sh.real;
            sh.vfs.szOsFile = static_cast<int>(sizeof(File)) + sh.real->szOsFile;
            sh.vfs.zName = "zuzu-fault";
            sh.vfs.xOpen = &FaultVfs::open;
        }
        current() = this;
        sqlite3_vfs_register(&sh.vfs, 1);
    }
    ~FaultVfs() {
        sqlite3_vfs_register(shared().real, 1);
        current() = nullptr;
    }
    FaultVfs(const FaultVfs&) = delete;
    FaultVfs& operator=(const FaultVfs&) = delete;

    int ops() const { return ops_; }

private:
    struct File {
        sqlite3_file base;
        sqlite3_file* real;  // the real VFS's file, placed right after this struct
    };

    struct Shared {
        sqlite3_vfs* real = nullptr;
        sqlite3_vfs vfs{};
    };
    static Shared& shared() {
        static Shared s;
        return s;
    }
    static FaultVfs*& current() {
        static FaultVfs* v = nullptr;
        return v;
    }
    static sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

    void op() {
        if (killAtOp >= 0 && ops_ >= killAtOp) raise(SIGKILL);
        ++ops_;
    }

    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
        auto* file = reinterpret_cast<File*>(f);
        file->real = reinterpret_cast<sqlite3_file*>(file + 1);
        if ((flags & SQLITE_OPEN_CREATE) && current()) current()->op();
        sqlite3_vfs* realVfs = shared().real;
        const int rc = realVfs->xOpen(realVfs, name, file->real, flags, outFlags);
        if (rc != SQLITE_OK || !file->real->pMethods) {
            f->pMethods = nullptr;
            return rc;
        }
        static sqlite3_io_methods methods = makeMethods();
        f->pMethods = &methods;
        return SQLITE_OK;
    }

    static sqlite3_io_methods makeMethods() {
        sqlite3_io_methods m{};
        m.iVersion = 3;
        m.xClose = [](sqlite3_file* f) {
            sqlite3_file* r = real(f);
            const int rc = r->pMethods->xClose(r);
            f->pMethods = nullptr;
            return rc;
        };
        m.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
            return real(f)->pMethods->xRead(real(f), b, n, o);
        };
        m.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
            if (FaultVfs* v = current()) {
                v->op();
                if (v->failWrites) return SQLITE_FULL;
            }
            return real(f)->pMethods->xWrite(real(f), b, n, o);
        };
        m.xTruncate = [](sqlite3_file* f, sqlite3_int64 s) { return real(f)->pMethods->xTruncate(real(f), s); };
        m.xSync = [](sqlite3_file* f, int fl) {
            if (FaultVfs* v = current()) v->op();
            return real(f)->pMethods->xSync(real(f), fl);
        };
        m.xFileSize = [](sqlite3_file* f, sqlite3_int64* s) { return real(f)->pMethods->xFileSize(real(f), s); };
        m.xLock = [](sqlite3_file* f, int l) { return real(f)->pMethods->xLock(real(f), l); };
        m.xUnlock = [](sqlite3_file* f, int l) { return real(f)->pMethods->xUnlock(real(f), l); };
        m.xCheckReservedLock = [](sqlite3_file* f, int* o) {
            return real(f)->pMethods->xCheckReservedLock(real(f), o);
        };
        m.xFileControl = [](sqlite3_file* f, int op, void* a) {
            return real(f)->pMethods->xFileControl(real(f), op, a);
        };
        m.xSectorSize = [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); };
        m.xDeviceCharacteristics = [](sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); };
        m.xShmMap = [](sqlite3_file* f, int pg, int sz, int ext, void volatile** p) {
            if (current() && current()->failShm) return SQLITE_IOERR_SHMSIZE;
            return real(f)->pMethods->xShmMap(real(f), pg, sz, ext, p);
        };
        m.xShmLock = [](sqlite3_file* f, int o, int n, int fl) {
            return real(f)->pMethods->xShmLock(real(f), o, n, fl);
        };
        m.xShmBarrier = [](sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); };
        m.xShmUnmap = [](sqlite3_file* f, int del) { return real(f)->pMethods->xShmUnmap(real(f), del); };
        m.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
            return real(f)->pMethods->xFetch(real(f), o, n, p);
        };
        m.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) {
            return real(f)->pMethods->xUnfetch(real(f), o, p);
        };
        return m;
    }

    int ops_ = 0;
};

}  // namespace engine::testing_support
