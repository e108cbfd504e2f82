#pragma once

#include <QDialog>
#include <QPixmap>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class TShape;

// The colour picker: three sliders for red, green and blue, and sixteen standard colours. Its
// whole state is the three slider positions, which the caller sets before showing it modally and
// reads after it has closed. OK closes it with result 1; Cancel, Esc and the close box with 2.
class TfmKleur : public QDialog
{
    Q_OBJECT
public:
    explicit TfmKleur(QWidget *parent);

    // The sixteen standard colours, 0x00BBGGRR, in the order of the swatches: first row black,
    // maroon, green, olive, navy, purple, teal, grey; second row silver, red, lime, yellow, blue,
    // fuchsia, aqua, white.
    static const std::array<quint32, 16> StandardColours;

    // The colour of the three positions: blue * 65536 + green * 256 + red.
    quint32 kleur() const;

    // Sets the sliders to the parts of kleur (bits 24 to 31 play no part) and shows the result,
    // also when no slider moved.
    void standaardKleur(quint32 kleur);
    // Shows the positions as numbers and as the colour square.
    void ToonKleur();

    void tbRedChange();
    void tbGreenChange();
    void tbBlueChange();

    // Closes with result 2, as Cancel does; Esc and the close box come here.
    void reject() override;

    QLabel *Label1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QSlider *tbRed = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QSlider *tbGreen = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *Edit3 = nullptr;
    QSlider *tbBlue = nullptr;
    QLabel *im = nullptr;
    QLabel *Label4 = nullptr;
    std::array<TShape *, 16> Shapes{}; // Shape1 to Shape16 are Shapes[0] to Shapes[15]
    QPushButton *BitBtn2 = nullptr;
    QPushButton *BitBtn1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QPixmap m_picture; // the colour square's picture, made at the first showing of a colour
};
