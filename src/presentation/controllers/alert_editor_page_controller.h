#pragma once

#include "data/alerts/alert_rule.h"
#include "platform/controller.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration>

#include <functional>
#include <memory>
#include <optional>

class AlertBook;
class CurrencyBoardPageController;
class Navigator;

// The state of the rule editor: the row (any board row), the kind, the price watched on
// registered rows, the line in the rule's unit or the percentage with its direction and window.
// A new rule starts on the display currency of the moment, with the line at the row's current
// price in it; a changed rule keeps its id and its unit. Amounts are read as a person types them
// in any of the three digit sets; a line that is not a positive number, or a percentage outside
// (0, 1000], is refused and nothing is stored.
class AlertEditorPageController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the editor route's binding")

    Q_PROPERTY(bool isNew READ isNew NOTIFY ruleLoaded)
    // The rows by name, in board order; a changed rule whose row has left the board adds its
    // symbol at the end.
    Q_PROPERTY(QStringList rowNames READ rowNames NOTIFY ruleLoaded)
    Q_PROPERTY(int rowIndex READ rowIndex WRITE setRowIndex NOTIFY rowIndexChanged)
    // Registered rows have buy and sell prices that a rule may watch instead.
    Q_PROPERTY(bool rowRegistered READ rowRegistered NOTIFY rowIndexChanged)
    Q_PROPERTY(int kind READ kindIndex WRITE setKindIndex NOTIFY kindChanged)
    Q_PROPERTY(int field READ fieldIndex WRITE setFieldIndex NOTIFY fieldChanged)
    Q_PROPERTY(QString lineText READ lineText WRITE setLineText NOTIFY lineTextChanged)
    // The name of the rule's unit, in the language shown.
    Q_PROPERTY(QString unitName READ unitName NOTIFY unitNameChanged)
    Q_PROPERTY(QString percentText READ percentText WRITE setPercentText NOTIFY percentTextChanged)
    Q_PROPERTY(int direction READ directionIndex WRITE setDirectionIndex NOTIFY directionChanged)
    Q_PROPERTY(int window READ windowIndex WRITE setWindowIndex NOTIFY windowChanged)
    // What was typed was refused at the last save; cleared as the field is typed in.
    Q_PROPERTY(bool lineRefused READ lineRefused NOTIFY refusalsChanged)
    Q_PROPERTY(bool percentRefused READ percentRefused NOTIFY refusalsChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)

public:
    // In the order the editor offers them; QML reads and sets them as indexes of its choices.
    enum class Kind { above, below, move };
    Q_ENUM(Kind)
    enum class Field { price, buy, sell };
    Q_ENUM(Field)
    enum class Direction { up, down, either };
    Q_ENUM(Direction)
    enum class Window { oneHour, oneDay };
    Q_ENUM(Window)

    struct Dependencies {
        std::shared_ptr<AlertBook> book;
        // The rows and their current prices.
        QPointer<CurrencyBoardPageController> board;
        std::function<CurrencyConvertorType()> displayCurrency;
        Navigator* navigator = nullptr;
        std::function<QDateTime()> clock = [] { return QDateTime::currentDateTimeUtc(); };
    };

    explicit AlertEditorPageController(Dependencies dependencies);

    // Reads the route's arguments: the rule to change, else the row to start a new rule on.
    void onReady() override;

    [[nodiscard]] bool isNew() const { return m_isNew; }
    [[nodiscard]] QStringList rowNames() const;
    [[nodiscard]] int rowIndex() const { return m_rowIndex; }
    void setRowIndex(int index);
    [[nodiscard]] bool rowRegistered() const;
    [[nodiscard]] Kind kind() const { return m_kind; }
    void setKind(Kind kind);
    [[nodiscard]] int kindIndex() const { return static_cast<int>(m_kind); }
    void setKindIndex(int index) { setKind(static_cast<Kind>(index)); }
    [[nodiscard]] Field field() const { return m_field; }
    void setField(Field field);
    [[nodiscard]] int fieldIndex() const { return static_cast<int>(m_field); }
    void setFieldIndex(int index) { setField(static_cast<Field>(index)); }
    [[nodiscard]] QString lineText() const { return m_lineText; }
    void setLineText(const QString& text);
    [[nodiscard]] QString unitName() const;
    [[nodiscard]] QString percentText() const { return m_percentText; }
    void setPercentText(const QString& text);
    [[nodiscard]] Direction direction() const { return m_direction; }
    void setDirection(Direction direction);
    [[nodiscard]] int directionIndex() const { return static_cast<int>(m_direction); }
    void setDirectionIndex(int index) { setDirection(static_cast<Direction>(index)); }
    [[nodiscard]] Window window() const { return m_window; }
    void setWindow(Window window);
    [[nodiscard]] int windowIndex() const { return static_cast<int>(m_window); }
    void setWindowIndex(int index) { setWindow(static_cast<Window>(index)); }
    [[nodiscard]] bool lineRefused() const { return m_lineRefused; }
    [[nodiscard]] bool percentRefused() const { return m_percentRefused; }
    [[nodiscard]] bool saving() const { return m_saving; }
    [[nodiscard]] CurrencyConvertorType unit() const { return m_unit; }

    // Save: the rule goes into the book and the editor closes; a refused amount stays on
    // screen with its message, and a failed save says so in the snack bar.
    Q_INVOKABLE void save();
    // Cancel: back, the book unchanged.
    Q_INVOKABLE void cancel();

    // The rule as the fields describe it, or nothing while an amount is refused (the refusals
    // are shown).
    [[nodiscard]] std::optional<AlertRule> rule();
    // rule() put into the book, to be awaited: true once it is in the file.
    QCoro::Task<bool> submit();

Q_SIGNALS:
    void ruleLoaded();
    void rowIndexChanged();
    void kindChanged();
    void fieldChanged();
    void lineTextChanged();
    void unitNameChanged();
    void percentTextChanged();
    void directionChanged();
    void windowChanged();
    void refusalsChanged();
    void savingChanged();
    // The rule is in the book (and the file).
    void saved();

private:
    struct Row {
        QString symbol;
        QString title;
        bool registered = false;
    };

    void loadRows();
    void loadRule(const AlertRule& rule);
    void startRule(const QString& symbol);
    // A new rule's line follows the row and the price watched: their current price in the unit.
    void prefillLine();
    void setRefusals(bool line, bool percent);

    Dependencies m_dependencies;
    QList<Row> m_rows;
    bool m_isNew = true;
    AlertRule m_original; // the rule being changed: its id, unit and state
    int m_rowIndex = -1;
    Kind m_kind = Kind::above;
    Field m_field = Field::price;
    QString m_lineText;
    QString m_percentText;
    Direction m_direction = Direction::either;
    Window m_window = Window::oneDay;
    CurrencyConvertorType m_unit = CurrencyConvertorType::toman;
    bool m_lineRefused = false;
    bool m_percentRefused = false;
    bool m_saving = false;
};
