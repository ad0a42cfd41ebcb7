// temperature_store.cpp - the hooks of the model's reader and writer for the
// position's temperature-profile store "_%02d.HOT", and the staged write that
// the replacing write of the input file uses.
#include "beton_ec2/querschnitt/temperature_store.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "frame/position_files.h"
#include "frame/write_report.h"
#include "itools/file_replace.h"
#include "itools/file_replace_group.h"
#include "frame/position_path.h"
#include "frame/position_state.h"
#include "stbem/dru_brand_store.h"

namespace {

// What the commit of a staged write does with the store.
enum Staged_Action {
    STAGED_NOTHING, // nothing to do: the store stays as it is (unchanged)
    STAGED_REPLACE, // the new store in STAGED_STORE.temp replaces it
    STAGED_REMOVE,  // the profile store is empty: the store is removed
    STAGED_FAILED,  // the new store could not be made or written: the old
                    // one stays, and the commit names it
};

struct Staged_Store {
    int active = 0; // 1 between Begin_Staging and Commit or Discard
    Staged_Action action = STAGED_NOTHING;
    std::string temp; // the new store beside the old one (STAGED_REPLACE)
    int error = 0;    // errno of the failed write (STAGED_FAILED)
};
Staged_Store STAGED_STORE;

// Forgets a staged new store, removing its file.
void Drop_Staged_File()
{
    if (STAGED_STORE.action == STAGED_REPLACE)
        std::remove(STAGED_STORE.temp.c_str());
    STAGED_STORE.action = STAGED_NOTHING;
    STAGED_STORE.temp.clear();
    STAGED_STORE.error = 0;
}

// What a write of the store into a new file beside it left.
enum New_Store {
    NEW_STORE_FAILED,    // the new file could not be made or written (errno): the old store stays
    NEW_STORE_EMPTY,     // no profiles: the store is to go
    NEW_STORE_UNCHANGED, // the new file holds what the store holds: nothing to replace
    NEW_STORE_WRITTEN,   // the new file in temp is to replace the store
};

// Writes the profile store into a new file beside the store name (its
// name into temp); every outcome but NEW_STORE_WRITTEN leaves no new file.
// The store is written into memory first (its writer asks its question
// there, once): a store that already holds those bytes is left as it is
// without anything written, so that a disk that takes nothing more (full,
// read-only, a file size limit) does not make an unchanged store fail.
// A name that is a symbolic link, a folder or anything but a regular file is
// refused like the list's and the plot file's (errno ELOOP, EISDIR, EEXIST):
// nothing is written where a link points, and the link stays.
New_Store Write_New_Store(const char *name, std::string *temp)
{
    temp->clear();
    char *bytes = nullptr;
    size_t size = 0;
    FILE *memory = open_memstream(&bytes, &size);
    if (!memory) {
        if (errno == 0)
            errno = ENOMEM;
        return NEW_STORE_FAILED;
    }
    int result = Dru_Brand_Write_Profile_Store(memory);
    if (std::fclose(memory) != 0)
        result = 0;
    const std::string contents(bytes ? bytes : "", bytes ? size : 0);
    std::free(bytes);
    if (TEMP_PROFILE_COUNT > 0 && result != 0 && File_Replace_Holds(name, contents.data(), contents.size()) == 0)
        return NEW_STORE_UNCHANGED;

    FILE *stream = File_Replace_Begin(name, temp);
    if (!stream) {
        if (errno == 0)
            errno = EIO;
        return NEW_STORE_FAILED;
    }
    // The reason of a write that fails is kept as it comes (a store larger
    // than the stream's buffer is written at once).
    int error = 0;
    errno = 0;
    if (std::fwrite(contents.data(), 1, contents.size(), stream) != contents.size()) {
        result = 0;
        error = errno;
    }
    if (File_Replace_Close(stream) != 0) {
        result = 0;
        if (error == 0)
            error = errno;
    } else if (result == 0 && error == 0) {
        error = EIO; // the store's writer failed without a reason of the disk
    }
    New_Store outcome = TEMP_PROFILE_COUNT == 0 ? NEW_STORE_EMPTY
                        : result == 0           ? NEW_STORE_FAILED
                                                : NEW_STORE_WRITTEN;
    if (outcome != NEW_STORE_WRITTEN) {
        std::remove(temp->c_str());
        temp->clear();
        errno = error;
    }
    return outcome;
}

// The staged form of Write_Temperature_Store: the store goes into a new file
// beside it; the commit decides.
void Write_Staged()
{
    Drop_Staged_File();
    char name[261];
    if (!Build_Position_File_Name(name, HOT_FILE_NAME, sizeof name) || !name[0])
        return;
    switch (Write_New_Store(name, &STAGED_STORE.temp)) {
    case NEW_STORE_WRITTEN: STAGED_STORE.action = STAGED_REPLACE; break;
    case NEW_STORE_EMPTY: STAGED_STORE.action = STAGED_REMOVE; break;
    case NEW_STORE_UNCHANGED: STAGED_STORE.action = STAGED_NOTHING; break;
    case NEW_STORE_FAILED: // the old store is kept
        STAGED_STORE.action = STAGED_FAILED;
        STAGED_STORE.error = errno;
        break;
    }
}

} // namespace

const char TEMPERATURE_STORE_SUBJECT[] = "Die Temperaturdatei";

int Read_Temperature_Store()
{
    // A regular file only, as the input file: a pipe at the name would hold
    // the start (and a window's lock of the position) until somebody wrote
    // into it. What is there but no store is said; the profiles are then
    // computed, and the save refuses to write over it.
    errno = 0;
    FILE *stream = Open_Position_File_Regular(HOT_FILE_NAME);
    if (!stream) {
        if (errno != ENOENT)
            Report_File_Not_Read(TEMPERATURE_STORE_SUBJECT, errno);
        return 0;
    }
    // A damaged file stays as it is: the profiles read from it are kept, and
    // the next save writes the store afresh.
    Dru_Brand_Read_Profile_Store(stream);
    std::fclose(stream);
    return 0;
}

int Write_Temperature_Store()
{
    if (STAGED_STORE.active) {
        Write_Staged();
        return 0;
    }
    char name[261];
    if (!Build_Position_File_Name(name, HOT_FILE_NAME, sizeof name) || !name[0]) {
        errno = ENAMETOOLONG;
        return 1;
    }
    std::string temp;
    switch (Write_New_Store(name, &temp)) {
    case NEW_STORE_FAILED: return 1;
    case NEW_STORE_EMPTY:
        // In a run's group of files the store goes with the list at the end.
        if (!File_Group_Stage(name, std::string(), TEMPERATURE_STORE_SUBJECT, 0))
            std::remove(name);
        return 0;
    case NEW_STORE_UNCHANGED: return 0;
    case NEW_STORE_WRITTEN: break;
    }
    if (File_Group_Stage(name, temp, TEMPERATURE_STORE_SUBJECT, 0))
        return 0;
    if (std::rename(temp.c_str(), name) != 0) {
        int error = errno;
        std::remove(temp.c_str());
        errno = error;
        return 1;
    }
    return 0;
}

int Remove_Temperature_Store()
{
    char name[261];
    if (!Build_Position_File_Name(name, HOT_FILE_NAME, sizeof name))
        return -1;
    return std::remove(name);
}

void Temperature_Store_Begin_Staging()
{
    Drop_Staged_File();
    STAGED_STORE.active = 1;
}

int Temperature_Store_Commit()
{
    int failed = 0;
    char name[261];
    if (STAGED_STORE.action == STAGED_FAILED) {
        failed = 1;
        Report_File_Not_Written(TEMPERATURE_STORE_SUBJECT, STAGED_STORE.error);
    } else if (STAGED_STORE.action != STAGED_NOTHING && Build_Position_File_Name(name, HOT_FILE_NAME, sizeof name)) {
        if (STAGED_STORE.action == STAGED_REMOVE) {
            std::remove(name);
        } else if (std::rename(STAGED_STORE.temp.c_str(), name) == 0) {
            STAGED_STORE.action = STAGED_NOTHING; // the new store is in place
        } else {
            // The input file is already replaced: an old store beside it
            // would no longer belong to it, so it goes.
            failed = 1;
            Report_File_Not_Written(TEMPERATURE_STORE_SUBJECT, errno);
            std::remove(name);
        }
    }
    Drop_Staged_File();
    STAGED_STORE.active = 0;
    return failed;
}

void Temperature_Store_Discard()
{
    Drop_Staged_File();
    STAGED_STORE.active = 0;
}
