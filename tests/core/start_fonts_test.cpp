// The fonts that a start's first frame shows, kept for the next start to make while the map is read.

#include "app/start_fonts.h"

#include <QFile>
#include <QTemporaryDir>

#include "engine/async/background.h"
#include "engine/widgets/text_control.h"
#include "support/stage.h"

// Four texts show three fonts, since the two Strong texts share one. The cache folder is not there
// yet, so Write has to create it.
TEST(StartFonts, AreThoseThatTheTextsShowEachOnceAndReadBackAlike) {
  Stage stage;
  QQuickItem* texts = stage.Load(R"(Column {
    Strong { text: "a" }
    Strong { text: "b" }
    Caption { text: "c"; font.weight: Font.Bold }
    Headline { text: "d"; fontScale: 1.5 }
  })");
  const QTemporaryDir folder;
  const QString file = folder.filePath("cache/start-fonts");
  StartFonts::Write(file, texts);
  // Write leaves its work to a background worker; without this wait the file might be read before
  // it is complete.
  Workers().waitForDone();
  List<QFont> shown;
  for (const TextControl* text : Objects::GetComponentsInChildren<TextControl>(texts)) {
    if (!shown.Contains(text->ShownFont())) shown.push_back(text->ShownFont());
  }
  ASSERT_EQ(shown.Count(), 3);
  EXPECT_EQ(StartFonts::Read(file), shown);
}

TEST(StartFonts, AreNoneWithoutTheFileAndSkipALineThatIsNoFont) {
  const QTemporaryDir folder;
  const QString file = folder.filePath("start-fonts");
  EXPECT_TRUE(StartFonts::Read(file).empty());
  QFile written(file);
  ASSERT_TRUE(written.open(QIODevice::WriteOnly));
  // Each line is a number and a font description. The first has a word in place of the number and
  // the second no description, so only the third is read; its 1 comes back as PreferNoHinting.
  written.write("hinting Inter,-1,32,5,400,0,0,0,0,0,0,0,0,0,0,1\n1 \n1 Inter,-1,32,5,400,0,0,0,0,0,0,0,0,0,0,1\n");
  written.close();
  const List<QFont> fonts = StartFonts::Read(file);
  ASSERT_EQ(fonts.Count(), 1);
  EXPECT_EQ(fonts[0].pixelSize(), 32);
  EXPECT_EQ(fonts[0].hintingPreference(), QFont::PreferNoHinting);
}
