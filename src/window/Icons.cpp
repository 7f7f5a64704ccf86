#include "window/Icons.h"

#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QLabel>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QWidget>
#ifdef PELARO_PICTURES_AS_PNG
#include <QFile>
#include <QImageReader>
#else
#include <QSvgRenderer>
#endif

#include <optional>

// The resources live in the static pelaro_gui library, whose loader would otherwise be dropped
// by the linker; registering them on first use keeps them in every program that shows a picture.
// (Q_INIT_RESOURCE has to be called from the global namespace.)
static void EnsurePelaroResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(pelaro);
        return true;
    }();
    Q_UNUSED(done);
}

namespace {

#ifdef PELARO_PICTURES_AS_PNG
// A Qt without Svg (see the window's CMakeLists.txt): the build drew each picture into PNGs at
// its own size (name.png) and at twice it (name@2x.png); the nearest one at least as large as
// asked for is scaled to the size, so the picture stays sharp at 100 % and 200 %.
QString PicturePath(const QString& name)
{
    return QStringLiteral(":/pictures/%1.png").arg(name);
}

class Drawing
{
public:
    explicit Drawing(const QString& path) : m_path(path) {}

    bool isValid() const { return QFile::exists(m_path); }
    QSize defaultSize() const { return QImageReader(m_path).size(); }
    void render(QPainter* painter, const QRectF& target) const
    {
        QString path = m_path;
        const QSize own = defaultSize();
        if (target.width() > own.width() || target.height() > own.height()) {
            QString twice = m_path;
            twice.insert(twice.size() - 4, QStringLiteral("@2x"));
            if (QFile::exists(twice))
                path = twice;
        }
        const QImage image(path);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(target, image);
    }

private:
    QString m_path;
};
#else
QString PicturePath(const QString& name)
{
    return QStringLiteral(":/pictures/%1.svg").arg(name);
}

using Drawing = QSvgRenderer;
#endif

// Hot and pressed looks are made from the one drawing, so every picture has them for free.
QImage Tinted(QImage image, const QColor& tint)
{
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(image.rect(), tint);
    return image;
}

QImage Greyed(const QImage& source)
{
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            const int grey = 128 + qGray(pixel) / 2;
            line[x] = qRgba(grey, grey, grey, qAlpha(pixel) * 2 / 3);
        }
    }
    return image;
}

QImage Render(const QString& path, const QSize& size, QIcon::Mode mode)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    Drawing renderer(path);
    if (!renderer.isValid())
        return image;
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), size));
    }
    switch (mode) {
    case QIcon::Active:
        return Tinted(image, QColor(255, 255, 255, 56));
    case QIcon::Selected:
        return Tinted(image, QColor(0, 0, 0, 48));
    case QIcon::Disabled:
        return Greyed(image);
    case QIcon::Normal:
        break;
    }
    return image;
}

// Draws an SVG at whatever pixel size is asked for, in every icon mode.
class SvgIconEngine : public QIconEngine
{
public:
    explicit SvgIconEngine(QString path) : m_path(std::move(path)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap pm = pixmap(rect.size() * ratio, mode, state);
        pm.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, pm);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        if (size.isEmpty())
            return QPixmap();
        const QString key = QStringLiteral("%1x%2/%3").arg(size.width()).arg(size.height()).arg(int(mode));
        auto it = m_cache.constFind(key);
        if (it != m_cache.constEnd())
            return *it;
        const QPixmap pm = QPixmap::fromImage(Render(m_path, size, mode));
        m_cache.insert(key, pm);
        return pm;
    }

    QIconEngine* clone() const override { return new SvgIconEngine(m_path); }
    QString key() const override { return QStringLiteral("PelaroSvg"); }
    // Widgets ask this on every paint; the drawing is parsed once to answer it.
    bool isNull() override
    {
        if (!m_valid)
            m_valid = Drawing(m_path).isValid();
        return !*m_valid;
    }

private:
    QString m_path;
    std::optional<bool> m_valid;
    QHash<QString, QPixmap> m_cache;
};

// Shows another icon always in one mode; lets a button choose its hot or pressed picture
// where the style would only ask for the normal one.
class FixedModeEngine : public QIconEngine
{
public:
    FixedModeEngine(QIcon icon, QIcon::Mode mode) : m_icon(std::move(icon)), m_mode(mode) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State state) override
    {
        m_icon.paint(painter, rect, Qt::AlignCenter, m_mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State state) override
    {
        return m_icon.pixmap(size, 1.0, m_mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State state) override
    {
        return m_icon.actualSize(size, m_mode, state);
    }
    QIconEngine* clone() const override { return new FixedModeEngine(m_icon, m_mode); }

private:
    QIcon m_icon;
    QIcon::Mode m_mode;
};

// Redraws a label's picture when the label is about to be painted at a pixel density its
// pixmap was not made for.
class PictureKeeper : public QObject
{
public:
    PictureKeeper(QLabel* label, QString name, QSize size)
        : QObject(label), m_label(label), m_name(std::move(name)), m_size(size)
    {
        setObjectName(KeeperName());
        label->installEventFilter(this);
        Refresh();
    }

    static QString KeeperName() { return QStringLiteral("pelaroPictureKeeper"); }

    void Refresh() { m_label->setPixmap(Icons::PicturePixmap(m_name, m_label, m_size)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_label && event->type() == QEvent::Paint &&
            !qFuzzyCompare(m_label->pixmap().devicePixelRatio(), m_label->devicePixelRatioF()))
            Refresh();
        return QObject::eventFilter(watched, event);
    }

private:
    QLabel* m_label;
    QString m_name;
    QSize m_size;
};

} // namespace

namespace Icons {

QIcon WindowIcon()
{
    EnsurePelaroResources();
    QIcon icon;
    for (int side : {16, 32, 48, 256}) {
#ifdef PELARO_PICTURES_AS_PNG
        icon.addFile(QStringLiteral(":/icons/pelaro-%1.png").arg(side));
#else
        const QSize size(side, side);
        icon.addPixmap(QPixmap::fromImage(Render(QStringLiteral(":/icons/pelaro.svg"), size, QIcon::Normal)));
#endif
    }
    return icon;
}

QIcon Picture(const QString& name)
{
    EnsurePelaroResources();
    if (PictureSize(name).isEmpty())
        return QIcon();
    return QIcon(new SvgIconEngine(PicturePath(name)));
}

QSize PictureSize(const QString& name)
{
    EnsurePelaroResources();
    const Drawing renderer(PicturePath(name));
    return renderer.isValid() ? renderer.defaultSize() : QSize();
}

QPixmap PicturePixmap(const QString& name, const QWidget* forWidget, QSize size)
{
    if (size.isEmpty())
        size = PictureSize(name);
    if (size.isEmpty())
        return QPixmap();
    const qreal ratio = forWidget ? forWidget->devicePixelRatioF() : qGuiApp->devicePixelRatio();
    QPixmap pm = QPixmap::fromImage(Render(PicturePath(name), size * ratio, QIcon::Normal));
    pm.setDevicePixelRatio(ratio);
    return pm;
}

void ShowPicture(QLabel* label, const QString& name, QSize size)
{
    if (!label)
        return;
    if (size.isEmpty())
        size = PictureSize(name);
    // One keeper per label: showing another picture replaces the earlier one.
    delete label->findChild<QObject*>(PictureKeeper::KeeperName(), Qt::FindDirectChildrenOnly);
    new PictureKeeper(label, name, size);
}

} // namespace Icons

PictureButton::PictureButton(QWidget* parent) : QToolButton(parent)
{
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setAutoRaise(false);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover); // repaint on entering and leaving, for the hot picture
}

void PictureButton::SetPicture(const QString& pictureName, const QString& caption)
{
    setIcon(Icons::Picture(pictureName));
    const QSize size = Icons::PictureSize(pictureName);
    if (!size.isEmpty())
        setIconSize(size);
    setText(caption);
    setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
}

void PictureButton::initStyleOption(QStyleOptionToolButton* option) const
{
    QToolButton::initStyleOption(option);
    if (option->icon.isNull() || !isEnabled())
        return;
    // Pressed beats hot, as on a real button: the mouse is over it while it is down.
    if (isDown() || isChecked())
        option->icon = QIcon(new FixedModeEngine(icon(), QIcon::Selected));
    else if (underMouse())
        option->icon = QIcon(new FixedModeEngine(icon(), QIcon::Active));
}
