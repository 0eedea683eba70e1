#pragma once

// The approved pictures of the windows and message boxes
// (autotests/windows/approved/, NAME.png at one device pixel per pixel, NAME@2x.png at two)
// and the one comparison every test makes with them: exact, pixel for
// pixel.

#include <QImage>
#include <QString>

namespace velarin::testing {

// The approved picture `name` in RGB32; null when there is none.
QImage approvedPicture(const QString &name);

// Empty when `taken` is the approved picture `name` pixel for pixel.
// Otherwise says what differs, and leaves NAME.actual.png (the picture
// taken) and, where the sizes agree, NAME.diff.png (the differing pixels
// in red over the approved picture, faded) in `mismatchFolder`, and names
// them.
QString differenceFromApproved(const QImage &taken, const QString &name, const QString &mismatchFolder);

// Writes `taken` as the approved picture `name` unless it already is that
// picture, so that only changed pictures change in the repository.
// Returns what it wrote and why (empty when it wrote nothing), or a
// failure starting with "cannot".
QString approveIfChanged(const QImage &taken, const QString &name);

}  // namespace velarin::testing
