#include "qt/font_faces.h"

#include <QFontInfo>
#include <QTest>

#include "suite_registry.h"

namespace tavimo {

namespace {

QFont SheetShape(double points) {
  QFont shape;
  shape.setPointSizeF(points);
  shape.setBold(true);
  return shape;
}

}  // namespace

// The faces chosen on this machine, measured with its real fonts (Debian: fonts-ipafont-gothic,
// fonts-noto-cjk).
class FontFacesTest : public QObject {
  Q_OBJECT

 private slots:
  void designedListLinesUpTheColumnSheet_data() {
    QTest::addColumn<double>("points");
    // Text1 of the column main window, as designed and after "完了".
    QTest::newRow("nominal: 11.25 pt bold") << 11.25;
    QTest::newRow("nominal: 10 pt bold") << 10.0;
  }
  void designedListLinesUpTheColumnSheet() {
    QFETCH(double, points);
    const QString face =
        ChooseFace(FixedPitchGothicFaces(), SheetShape(points), ColumnSheetCharacters());
    QVERIFY2(!face.isEmpty(), "no fixed-pitch Japanese face is installed");
    qInfo("fixed-pitch face at %g pt: %s", points, qPrintable(face));
    QFont font = SheetShape(points);
    font.setFamilies({face});
    QVERIFY(TakesOneCellEach(font, ColumnSheetCharacters()));
  }

  void choiceSkipsMissingAndMisalignedFaces_data() {
    QTest::addColumn<QStringList>("candidates");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("nominal: the first installed face that lines up")
        << QStringList{"IPAGothic", "Noto Sans Mono CJK JP"} << "IPAGothic";
    QTest::newRow("robustness: a face that is not installed is passed over")
        << QStringList{"Tavimo No Such Face", "Noto Sans Mono CJK JP"} << "Noto Sans Mono CJK JP";
    // IPAPGothic draws full-width digits narrower than the ideographic space.
    QTest::newRow("robustness: a proportional face is passed over")
        << QStringList{"IPAPGothic", "IPAGothic"} << "IPAGothic";
    // DejaVu Sans has no full-width digits; borrowed from a fallback face, they would measure one
    // cell and hide the fault.
    QTest::newRow("robustness: a face lacking the characters is passed over")
        << QStringList{"DejaVu Sans", "IPAGothic"} << "IPAGothic";
    QTest::newRow("robustness: nothing qualifies") << QStringList{"IPAPGothic"} << QString();
  }
  void choiceSkipsMissingAndMisalignedFaces() {
    QFETCH(QStringList, candidates);
    QFETCH(QString, chosen);
    for (const QString& face : {QStringLiteral("IPAGothic"), QStringLiteral("IPAPGothic"),
                                QStringLiteral("Noto Sans Mono CJK JP")}) {
      if (candidates.contains(face) && InstalledFace(face).isEmpty()) {
        QSKIP(qPrintable(face + QStringLiteral(" is not installed")));
      }
    }
    QCOMPARE(ChooseFace(candidates, SheetShape(11.25), ColumnSheetCharacters()), chosen);
  }

  void proportionalFaceNeedsNoCells() {
    const QString face = ChooseFace(ProportionalGothicFaces(), SheetShape(9), {});
    QVERIFY(!face.isEmpty());
    qInfo("proportional face: %s", qPrintable(face));
    // The column sheet is never shown in it: it would not line up.
    if (face == QLatin1String("IPAPGothic")) {
      QFont font = SheetShape(9);
      font.setFamilies({face});
      QVERIFY(!TakesOneCellEach(font, ColumnSheetCharacters()));
    }
  }

  void fontForKeepsSizeAndStyle_data() {
    QTest::addColumn<bool>("fixedPitch");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::newRow("nominal: title label") << false << 30.0 << true << true;
    QTest::newRow("nominal: note, not bold") << false << 8.25 << false << false;
    QTest::newRow("nominal: column sheet") << true << 10.0 << true << false;
  }
  void fontForKeepsSizeAndStyle() {
    QFETCH(bool, fixedPitch);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    FontFaces faces;
    const FontSpec design{fixedPitch ? kFixedPitchGothic : kProportionalGothic, points, bold,
                          italic};
    const QFont font = faces.FontFor(design);
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.italic(), italic);
    const QStringList candidates = fixedPitch ? FixedPitchGothicFaces() : ProportionalGothicFaces();
    QCOMPARE(font.family(),
             ChooseFace(candidates, font, fixedPitch ? ColumnSheetCharacters() : u""));
    // The face is really used, not replaced by the font matcher.
    QCOMPARE(QFontInfo(font).family(), font.family());
  }
};

TAVIMO_QT_SUITE(FontFacesTest);

}  // namespace tavimo

#include "font_faces_test.moc"
