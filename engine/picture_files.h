#pragma once

#include <QFileDevice>
#include <QImage>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include "engine/script.h"

namespace crayonix {

/// The types a dropped file or the command-line argument may have.
inline constexpr char AcceptedTypes[] = "bmp, jpg, jpeg, png, gif";
/// The filters of the save dialog (description and pattern pairs).
inline constexpr char SavePictureFilter[] =
    QT_TRANSLATE_NOOP("PictureFiles", "Bitmaps (*.bmp);;Jpeg (*.jpg);;"
                                      "Portable Network Graphics (*.png);;Pixmap (*.xpm)");
/// The extension the dialogs give a name that has none.
inline constexpr char DefaultPictureSuffix[] = "bmp";

/// The open dialog's filters: every format the image plugins read, then all files.
QString openPictureFilter();

/// Whether the file name (without folder) matches "*." + one of the types (split at commas and
/// semicolons, trimmed, case ignored).
bool hasPictureType(const QString& fileName, const QString& types = QLatin1String(AcceptedTypes));
/// The first existing file of an accepted type among the first 51 names, or "".
QString firstDroppedPicture(const QStringList& fileNames);
/// The first argument (after the program's name) when it has an accepted type, or "".
/// Whether it exists is left to the open.
QString commandLinePicture(const QStringList& arguments);

/// The script file written beside a picture: its full name + ".txt".
QString scriptFileFor(const QString& picture);
/// The script of a picture being opened: name.ext.txt, else name.txt (a name without
/// extension: name.txt); "" when neither exists.
QString findScriptFile(const QString& picture);

/// The most bytes an opened picture may take as a canvas (4 per pixel): an eighth of this
/// machine's memory, at most 2 GiB so that pixel indexes stay far within int.
qint64 pictureByteLimit();
/// Reads a picture in any format the image plugins know, flattened onto white in RGB32.
/// On failure image is null and error names the file and the reader's reason; a picture
/// whose canvas would take more than byteLimit bytes is refused, saying how large it is.
bool readPicture(const QString& path, QImage& image, QString& error,
                 qint64 byteLimit = pictureByteLimit());
/// The size the picture's header announces (invalid when none), read without decoding it.
/// It also readies the image readers for readPicture with byteLimit: their allocation limit
/// is shared by the whole process, and a read on another thread must not be the one to
/// raise it.
QSize preparePictureRead(const QString& path, qint64 byteLimit = pictureByteLimit());
/// Writes a picture in the format of its extension through QSaveFile (JPEG at quality 90);
/// on failure the previous file is untouched and reason holds the writer's or the file's
/// reason, without the file's name.
bool writePictureFile(const QString& path, const QImage& image, QString& reason);
/// writePictureFile with an error that names the file and the reason.
bool writePicture(const QString& path, const QImage& image, QString& error);

/// Reads the rest of an open file (stdin too) as a script; LF, CR and CR LF all end a line.
/// On failure reason holds the file's reason.
bool readScript(QFileDevice& file, Script& script, QString& reason);
/// Reads a script file; an error names the file and the reason.
bool readScriptFile(const QString& path, Script& script, QString& error);
/// Writes a script, LF after every line, through QSaveFile.
bool writeScriptFile(const QString& path, const Script& script, QString& error);

/// The picture, then (only when that succeeded) its script beside it.
bool savePictureWithScript(const QString& path, const QImage& image, const Script& script,
                           QString& error);

} // namespace crayonix
