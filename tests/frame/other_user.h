// other_user.h - a run of k7-velta as another user, the way a colleague
// runs it on a shared position: as root the child becomes the user nobody,
// who may not read what only its owner may. What that run needs (the
// program, the shipped data folder) is copied into a fresh folder every
// user may enter, so that the run does not depend on where the build tree
// and the sources lie (a clone in a folder only its owner may enter); the
// position goes there too, when the test puts it there (Position()).
#pragma once

#include <gtest/gtest.h>
#include <grp.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "tests/frame/k7_process.h"

// The user and group a colleague's run takes when the tests run as root.
constexpr uid_t OTHER_USER_ID = 65534; // nobody
constexpr gid_t OTHER_GROUP_ID = 65534; // nogroup

// Runs in the child before the program: as root, the other user with no
// supplementary group (root's groups would read what the group may); as a
// plain user, the user itself (the test then takes the right to read from
// its owner). Ends the child with 126 when the switch fails.
inline void Become_Other_User()
{
    if (::geteuid() != 0)
        return;
    if (::setgroups(0, nullptr) != 0 || ::setgid(OTHER_GROUP_ID) != 0 || ::setuid(OTHER_USER_ID) != 0)
        ::_exit(126);
}

// A folder that every user may enter and read, with a copy of the program
// and of the shipped data folder; removed with everything in it at the end.
class Other_User_Place {
  public:
    Other_User_Place(const std::string &program = PROGRAM,
                     const std::string &data = K7_TEST_SOURCE_DIR "/../../data")
    {
        namespace fs = std::filesystem;
        std::string pattern = Base() + "k7uXXXXXX";
        if (!::mkdtemp(pattern.data())) {
            ADD_FAILURE() << "no folder could be made under " << Base();
            return;
        }
        path_ = pattern;
        fs::permissions(path_, Entered_By_All());
        program_ = path_ + "/k7-velta";
        data_ = path_ + "/DATA";
        std::error_code ec;
        fs::copy_file(program, program_, ec);
        EXPECT_FALSE(ec) << program << ": " << ec.message();
        fs::copy(data, data_, fs::copy_options::recursive, ec);
        EXPECT_FALSE(ec) << data << ": " << ec.message();
        Open_To_All(program_, true);
        Open_To_All(data_, false);
    }
    ~Other_User_Place()
    {
        std::error_code ec;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ec);
    }
    Other_User_Place(const Other_User_Place &) = delete;
    Other_User_Place &operator=(const Other_User_Place &) = delete;

    const std::string &Path() const { return path_; }
    const std::string &Program() const { return program_; }
    const std::string &Data() const { return data_; }

    // The environment env of a run with the data folder of this place.
    std::vector<std::string> Environment(std::vector<std::string> env) const
    {
        for (std::string &e : env)
            if (e.rfind("DATA=", 0) == 0)
                e = "DATA=" + data_;
        return env;
    }

    // A copy of example `name` in the place, every folder of it open to
    // all (a shared folder, so that a colleague's run writes its own files
    // there), every file readable by all; its path.
    std::string Position(const std::string &examples, const std::string &name) const
    {
        namespace fs = std::filesystem;
        if (path_.empty()) // no place was made: nothing is copied anywhere else
            throw std::runtime_error("no folder for another user's run");
        const std::string pos = path_ + "/" + name;
        fs::copy(examples + name, pos, fs::copy_options::recursive);
        fs::permissions(pos, fs::perms::all);
        for (const fs::directory_entry &e : fs::recursive_directory_iterator(pos))
            fs::permissions(e.path(), e.is_directory() ? fs::perms::all
                                                       : fs::perms::owner_read | fs::perms::owner_write |
                                                             fs::perms::group_read | fs::perms::others_read);
        return pos;
    }

  private:
    static std::filesystem::perms Entered_By_All()
    {
        using p = std::filesystem::perms;
        return p::owner_all | p::group_read | p::group_exec | p::others_read | p::others_exec;
    }

    // Every folder of the path, from the root on, lets others pass.
    static bool Passable(const std::string &folder)
    {
        std::filesystem::path at = std::filesystem::absolute(folder);
        for (;;) {
            struct stat st;
            if (::stat(at.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || !(st.st_mode & S_IXOTH))
                return false;
            if (at == at.root_path())
                return true;
            at = at.parent_path();
        }
    }

    // The test temp folder where others may pass through it, else /tmp
    // (which every user may enter on a Linux system).
    static std::string Base()
    {
        std::string base = ::testing::TempDir();
        if (base.empty() || !Passable(base))
            base = "/tmp";
        if (base.back() != '/')
            base += '/';
        return base;
    }

    static void Open_To_All(const std::string &path, bool program)
    {
        namespace fs = std::filesystem;
        using p = fs::perms;
        const p file = p::owner_read | p::owner_write | p::group_read | p::others_read;
        if (program) {
            fs::permissions(path, file | p::owner_exec | p::group_exec | p::others_exec);
            return;
        }
        fs::permissions(path, Entered_By_All());
        for (const fs::directory_entry &e : fs::recursive_directory_iterator(path))
            fs::permissions(e.path(), e.is_directory() ? Entered_By_All() : file);
    }

    std::string path_, program_, data_;
};
