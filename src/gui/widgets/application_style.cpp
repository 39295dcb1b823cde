#include "gui/widgets/application_style.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

namespace orvanta {

namespace {

// A standard icon of a style, read from it the first time anything asks what
// it looks like.
class DeferredIcon : public QIconEngine {
public:
    DeferredIcon(QStyle* style, QStyle::StandardPixmap which) : m_style(style), m_which(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Loaded().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return Loaded().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Loaded().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Loaded().availableSizes(mode, state);
    }
    // A style's standard icon is never empty; asking must not read it.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("orvanta.deferred"); }
    QIconEngine* clone() const override { return new DeferredIcon(*this); }

private:
    const QIcon& Loaded() {
        if (!m_loaded) {
            m_loaded = true;
            if (m_style) {
                m_icon = m_style->standardIcon(m_which);
            }
        }
        return m_icon;
    }

    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
    bool m_loaded = false;
    QIcon m_icon;
};

class DeferredPicturesStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton ||
            which == SP_ToolBarVerticalExtensionButton) {
            return QIcon(new DeferredIcon(baseStyle(), which));
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

// The name QStyleFactory knows the style by: a proxy's is its base's.
QString KindOf(const QStyle* style) {
    while (const auto* proxy = qobject_cast<const QProxyStyle*>(style)) {
        style = proxy->baseStyle();
    }
    return style ? style->name() : QString();
}

}  // namespace

QStyle* NewApplicationStyle() {
    // Without a base (a style no factory of this program knows) the proxy makes
    // the desktop's own.
    return new DeferredPicturesStyle(QStyleFactory::create(KindOf(QApplication::style())));
}

void DeferOverflowPictures() {
    if (QStyle* base = QStyleFactory::create(KindOf(QApplication::style()))) {
        QApplication::setStyle(new DeferredPicturesStyle(base));
    }
}

}  // namespace orvanta
