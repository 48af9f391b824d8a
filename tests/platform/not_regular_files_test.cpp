#include "platform/image.h"
#include "platform/music.h"
#include "platform/whole_file.h"
#include "tests/support/named_pipe.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// Every reader of the data files and of the start folder's pictures and
// music, given a named pipe, a device or a socket in a file's place: each
// reads it as a file that cannot be read, at once, instead of waiting for a
// writer that never comes.

namespace {

struct Reader {
    const char *name;
    // True when it took the file as one it read.
    std::function<bool(const QString &path)> reads;
};

const Reader readers[] = {
    {"a whole file", [](const QString &path) { return platform::read_file(path).has_value(); }},
    {"a file's header",
     [](const QString &path) { return platform::read_file(path, 72).has_value(); }},
    {"the test for a readable file", platform::is_readable_file},
    {"a picture",
     [](const QString &path) {
         platform::Image image;
         return image.load_picture(path);
     }},
    {"a picture read for its showing",
     [](const QString &path) {
         platform::Image image;
         return image.read_picture_for_showing(path);
     }},
    {"the music",
     [](const QString &path) {
         platform::MidiMusic music(platform::MidiMusic::Output::rendered_by_hand);
         return music.open(path);
     }},
};

class NotRegularFiles : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    QTemporaryDir folder;
};

TEST_F(NotRegularFiles, ANamedPipeReadsAsAFileThatCannotBeReadWithoutWaiting)
{
    const QString path = folder.filePath("fondo.bmp");
    const test_support::NamedPipe pipe(path);
    ASSERT_TRUE(pipe.made());
    for (const Reader &reader : readers) {
        SCOPED_TRACE(reader.name);
        bool read = true;
        EXPECT_TRUE(pipe.returns_without_a_writer([&] { read = reader.reads(path); }))
            << "it waited for a writer";
        EXPECT_FALSE(read);
    }
}

TEST_F(NotRegularFiles, ADeviceOrASocketReadsAsAFileThatCannotBeRead)
{
    const QString socket_path = folder.filePath("acierto.mid");
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(socket, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(socket_path);
    ASSERT_LT(static_cast<std::size_t>(name.size()), sizeof address.sun_path);
    std::copy(name.begin(), name.end(), address.sun_path);
    ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);

    for (const QString &path : {QStringLiteral("/dev/null"), socket_path}) {
        for (const Reader &reader : readers) {
            EXPECT_FALSE(reader.reads(path)) << reader.name << " of " << path.toStdString();
        }
    }
    ::close(socket);
}

} // namespace
