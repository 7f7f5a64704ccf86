#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QToolButton>

class QLabel;
class QWidget;

// Pelaro's artwork. Every picture is an SVG in the program's resources, drawn at the size the
// screen needs, so it stays crisp at any scale factor. Built with a Qt that has no Svg, the
// resources hold PNGs drawn from those SVGs at build time, at 100 % and 200 %, scaled from there.
namespace Icons {

// The window and program icon, offering 16, 32, 48 and 256 pixel images.
QIcon WindowIcon();

// A picture by name: "splash", "header", "processing", "ready", "info", "warning", "folder",
// "image-file", "add-images", "add-folder", "remove-selected", "remove-all", "browse".
// An unknown name gives a null icon.
QIcon Picture(const QString& name);

// The size the picture was drawn for, in device-independent pixels; empty for unknown names.
QSize PictureSize(const QString& name);

// The picture rendered for a widget at size (its designed size when size is empty), sharp on
// the widget's screen.
QPixmap PicturePixmap(const QString& name, const QWidget* forWidget, QSize size = QSize());

// Makes label show the picture at size (its designed size when size is empty) and keeps it
// sharp: the picture is drawn anew whenever the label is painted at another pixel density
// (the window moved to another screen, the scale factor changed).
void ShowPicture(QLabel* label, const QString& name, QSize size = QSize());

} // namespace Icons

// A push button with a picture and its caption under it. The picture lights up while the
// mouse is over the button and is drawn pressed while the button is down; the style draws
// the themed frame, the hot, pressed and focused states.
class PictureButton : public QToolButton
{
    Q_OBJECT

public:
    explicit PictureButton(QWidget* parent = nullptr);

    // The picture and the caption under it; an empty caption centres the picture alone.
    void SetPicture(const QString& pictureName, const QString& caption = QString());

protected:
    void initStyleOption(QStyleOptionToolButton* option) const override;
};
