#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QTextCursor>
#include <QTextListFormat>
#include <QUrl>

class QTextCharFormat;
class QTextDocument;

// Drives a rich-text editing item (anything with a textDocument) for the
// documents: the format at its cursor or selection as bindable properties,
// format changes, a date or link inserted, a text or HTML file loaded.
class KDTextEditorHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(int cursorPosition READ cursorPosition WRITE setCursorPosition NOTIFY cursorPositionChanged)
    Q_PROPERTY(int selectionStart READ selectionStart WRITE setSelectionStart NOTIFY selectionStartChanged)
    Q_PROPERTY(int selectionEnd READ selectionEnd WRITE setSelectionEnd NOTIFY selectionEndChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY textColorChanged)
    Q_PROPERTY(QString fontFamily READ fontFamily WRITE setFontFamily NOTIFY fontFamilyChanged)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment NOTIFY alignmentChanged)
    Q_PROPERTY(int indent READ indent WRITE setIndent NOTIFY indentChanged)
    Q_PROPERTY(bool bulletListStyle READ bulletListStyle WRITE setBulletListStyle NOTIFY bulletListStyleChanged)
    Q_PROPERTY(bool numberedListStyle READ numberedListStyle WRITE setNumberedListStyle
                   NOTIFY numberedListStyleChanged)
    Q_PROPERTY(bool bold READ bold WRITE setBold NOTIFY boldChanged)
    Q_PROPERTY(bool italic READ italic WRITE setItalic NOTIFY italicChanged)
    Q_PROPERTY(bool underline READ underline WRITE setUnderline NOTIFY underlineChanged)
    Q_PROPERTY(bool readonly READ readonly WRITE setReadonly NOTIFY readonlyChanged)
    // Written and read as a point size.
    Q_PROPERTY(int fontSize READ fontSize WRITE setFontSize NOTIFY fontSizeChanged)
    Q_PROPERTY(QStringList defaultFontSizes READ defaultFontSizes NOTIFY defaultFontSizesChanged)
    Q_PROPERTY(QUrl fileUrl READ fileUrl WRITE setFileUrl NOTIFY fileUrlChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString documentTitle READ documentTitle WRITE setDocumentTitle NOTIFY documentTitleChanged)

public:
    explicit KDTextEditorHandler(QObject *parent = nullptr);

    QQuickItem *target() const { return m_target; }
    void setTarget(QQuickItem *target);
    int cursorPosition() const { return m_cursorPosition; }
    void setCursorPosition(int position);
    int selectionStart() const { return m_selectionStart; }
    void setSelectionStart(int position) { m_selectionStart = position; }
    int selectionEnd() const { return m_selectionEnd; }
    void setSelectionEnd(int position) { m_selectionEnd = position; }

    QColor textColor() const;
    QString fontFamily() const;
    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);
    int indent() const;
    void setIndent(int indent);
    bool bulletListStyle() const;
    void setBulletListStyle(bool on);
    bool numberedListStyle() const;
    void setNumberedListStyle(bool on);
    bool bold() const;
    bool italic() const;
    bool underline() const;
    bool readonly() const { return m_readonly; }
    int fontSize() const;
    QStringList defaultFontSizes() const;
    QUrl fileUrl() const { return m_fileUrl; }
    QString text() const;
    QString documentTitle() const { return m_documentTitle; }

    Q_INVOKABLE QStringList fontFamilies() const;
    Q_INVOKABLE bool hasText() const;

    void reset();
    QString settingsDefaultFontFamily() const;
    int settingsDefaultFontSize() const;

public slots:
    void contentsChanged();
    void insertDate();
    void linkClicked(const QUrl &url);
    void insertLink(const QString &link);
    void setBold(bool arg);
    void setItalic(bool arg);
    void setUnderline(bool arg);
    void setFontSize(int arg);
    void setTextColor(const QColor &arg);
    void setFontFamily(const QString &arg);
    void setReadonly(bool arg) { m_readonly = arg; }
    void setFileUrl(const QUrl &arg);
    void setText(const QString &arg);
    void setDocumentTitle(const QString &arg);

signals:
    void targetChanged();
    void cursorPositionChanged();
    void selectionStartChanged();
    void selectionEndChanged();
    void textColorChanged();
    void fontFamilyChanged();
    void alignmentChanged();
    void indentChanged();
    void bulletListStyleChanged();
    void numberedListStyleChanged();
    void boldChanged();
    void italicChanged();
    void underlineChanged();
    void readonlyChanged();
    void fontSizeChanged();
    void defaultFontSizesChanged();
    void fileUrlChanged();
    void textChanged();
    void documentTitleChanged();
    void editorTextChanged();

private:
    QTextCursor workingCursor() const;
    QTextCursor rangeCursor() const;
    QTextCharFormat formatAtCursor() const;
    void mergeAtCursor(const QTextCharFormat &format);
    void setListStyle(bool on, QTextListFormat::Style style);
    bool listStyleAtCursor(QTextListFormat::Style style) const;

    QPointer<QQuickItem> m_target;
    QPointer<QTextDocument> m_document;
    int m_cursorPosition = -1;
    int m_selectionStart = 0;
    int m_selectionEnd = 0;
    QUrl m_fileUrl;
    QString m_text;
    QString m_documentTitle;
    bool m_readonly = false;
};
