/*
 * Follows pictures through NativeImageLoader: one download per address, a file on disk, textures
 * shared in memory and shrunk copies. A claim keeps a download or a texture alive, and releasing
 * the last one lets it go. Claimants record what their handlers receive, and the counted requests
 * show whether a picture came from the server or from the cache. Loads finish during Step, apart
 * from those the loader can answer at once.
 */
#include "core/images/native_image_loader.h"
#include "platform/files.h"
#include "support/media_stage.h"

namespace {

/// Someone who waits for a picture.
struct Claimant {
  // The handlers keep a pointer to this claimant, so it must stay in place until the load has
  // ended or its claim is released. An empty size asks for the full picture.
  void Load(const QString& url, QSize size = {}) {
    NativeImageLoader::Load(
        url, size, claim, [this](const QImage& got) { textures.push_back(got); }, [this] { ++failures; });
  }

  ImageClaim claim;
  List<QImage> textures;
  int failures = 0;
};

class ImageLoader : public testing::Test, protected MediaStage {
 protected:
  // Lists the top folder alone, so shrunk copies in subfolders such as 50x50 are not counted.
  QStringList CacheFiles() const { return QDir(settings.cacheDir).entryList(QDir::Files); }

  const QString url = Serve("a.jpg", Png({400, 200}));
  Claimant first, second, third;
};

TEST_F(ImageLoader, DownloadsOnceAndSharesOneTexturePerSize) {
  first.Load(url);
  second.Load(url, {50, 50});
  Step();
  third.Load(url);

  EXPECT_EQ(http.Count("a.jpg"), 1);
  EXPECT_EQ(first.textures[0].size(), QSize(400, 200));
  // The picture covers the asked square and keeps its proportions: 400x200 shrinks by four until
  // its shorter side is 50.
  EXPECT_EQ(second.textures[0].size(), QSize(100, 50));
  // Equal cache keys mean the same pixel data, not merely an equal picture.
  EXPECT_EQ(third.textures[0].cacheKey(), first.textures[0].cacheKey());
  EXPECT_EQ(NativeImageLoader::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(CacheFiles(), QStringList{NativeImageLoader::Md5Sum(url) + ".png"});
}

TEST_F(ImageLoader, FreesTheTextureWithItsLastClaimAndDecodesItAgainFromDisk) {
  first.Load(url);
  Step();
  first.claim.Release();
  // Detached means that the test's image is the sole owner left, so the loader has dropped its
  // own.
  EXPECT_TRUE(first.textures[0].isDetached());

  // A size beyond the picture's own does not enlarge it.
  second.Load(url, {4000, 4000});
  Step();
  EXPECT_EQ(second.textures[0].size(), QSize(400, 200));
  EXPECT_EQ(http.Count("a.jpg"), 1);
}

TEST_F(ImageLoader, ReadsAShrunkPictureFromTheCopyItKeptUntilTheFileChanges) {
  const QString file = NativeImageLoader::GetCachedImagePath(url);
  const QString copy = QFileInfo(file).dir().filePath("50x50/" + QFileInfo(file).fileName());
  // Releasing after each load frees the texture, so the next load has to read from disk again.
  const auto load = [&](Claimant& claimant) {
    claimant.Load(url, {50, 50});
    Step();
    claimant.claim.Release();
    return claimant.textures.back();
  };
  EXPECT_EQ(load(first).pixelColor(0, 0), Qt::red);
  EXPECT_EQ(QImage(copy).size(), QSize(100, 50));

  // What is read is the copy, as long as it is the newer.
  Files::Write(copy, Png({100, 50}, Qt::blue));
  EXPECT_EQ(load(second).pixelColor(0, 0), Qt::blue);
  // Backdating the copy by a second makes the original the newer file. The next load reads the red
  // original and writes the copy anew, over the blue one.
  QFile older(copy);
  ASSERT_TRUE(older.open(QIODevice::ReadWrite) &&
              older.setFileTime(QFileInfo(file).lastModified().addSecs(-1), QFileDevice::FileModificationTime));
  older.close();
  EXPECT_EQ(load(third).pixelColor(0, 0), Qt::red);
  EXPECT_EQ(QImage(copy).pixelColor(0, 0), Qt::red);
  EXPECT_EQ(http.Count("a.jpg"), 1);
}

TEST_F(ImageLoader, ADownloadLastsWhileAnyoneWaitsForIt) {
  http.Hold("a.jpg");
  first.Load(url);
  second.Load(url, {50, 50});
  // The second claimant still waits, so the partial file stays.
  first.claim.Release();
  EXPECT_EQ(CacheFiles(), QStringList{NativeImageLoader::Md5Sum(url) + ".png_tmp1"});

  // Loading a blank address with the same claim gives up the download, removes its partial file
  // and delivers an empty image, which is no failure.
  second.Load(" ");
  EXPECT_TRUE(CacheFiles().isEmpty());
  http.ReleaseHeld();
  Step();
  EXPECT_TRUE(first.textures.empty());
  EXPECT_EQ(second.textures, List<QImage>{QImage()});
  EXPECT_EQ(first.failures + second.failures, 0);
}

TEST_F(ImageLoader, RunsTenDownloadsAtATime) {
  http.Hold("GET");
  std::array<Claimant, 12> many;
  for (int i = 0; i < 12; ++i) many[i].Load(url + QString::number(i));
  // This one was still queued, so giving it up must also take it out of the queue.
  many[10].claim.Release();
  EXPECT_EQ(http.Count("GET"), 10);

  // The freed place goes to index 11, as index 10 no longer waits.
  many[0].claim.Release();
  EXPECT_EQ(http.Count("GET"), 11);
  EXPECT_EQ(http.Last("GET").url, QUrl(url + "11"));
}

TEST_F(ImageLoader, ADownloadThatHearsNothingForHalfAMinuteFailsAndLeavesNoFile) {
  http.Hold("a.jpg");
  first.Load(url);
  // 29 seconds are within the limit; 1.5 more make 30.5 and pass it.
  engine.Tick(29);
  EXPECT_EQ(first.failures, 0);
  engine.Tick(1.5);
  Step();
  EXPECT_EQ(first.failures, 1);
  EXPECT_TRUE(CacheFiles().isEmpty());
  EXPECT_TRUE(http.Last("a.jpg").isDownload) << "over connections of its own";
}

TEST_F(ImageLoader, TellsOfAFailureAndTriesAFailedDownloadAgainNextTime) {
  http.Refuse("a.jpg", 500, 1);
  first.Load(url);
  Step();
  EXPECT_EQ(first.failures, 1);
  EXPECT_TRUE(first.textures.empty());
  // An empty file at the cache path does not count as a picture, so the second load downloads
  // again.
  Files::Write(NativeImageLoader::GetCachedImagePath(url), {});
  second.Load(url);
  Step();
  EXPECT_EQ(second.textures.Count(), 1);
  EXPECT_EQ(http.Count("a.jpg"), 2);
}

TEST_F(ImageLoader, APictureThatDoesNotDecodeIsNeitherFetchedNorDecodedAgain) {
  const QByteArray page = "<html>Sorry</html>";
  const QString broken = Serve("b.jpg", page);
  first.Load(broken);
  Step();
  EXPECT_EQ(first.failures, 1);
  EXPECT_TRUE(CacheFiles().isEmpty());

  // A decode would fail and remove the file again.
  Files::Write(NativeImageLoader::GetCachedImagePath(broken), page);
  // The failure is remembered, so it is told before any Step. The first claimant then has two
  // failures, the second one.
  for (Claimant* claimant : {&second, &first}) {
    claimant->Load(broken);
    EXPECT_EQ(claimant->failures, 1 + (claimant == &first));
  }
  Step();
  EXPECT_EQ(http.Count("b.jpg"), 1);
  // The file is still there, which proves that nothing tried to decode it.
  EXPECT_EQ(CacheFiles().size(), 1);

  // Another size is tried once.
  third.Load(broken, {50, 50});
  Step();
  EXPECT_EQ(third.failures, 1);
  EXPECT_TRUE(CacheFiles().isEmpty());
  EXPECT_TRUE(first.textures.empty() && second.textures.empty() && third.textures.empty());
}

TEST_F(ImageLoader, NeverReadsLocalFiles) {
  // The file exists and is a valid picture, so the failure comes from its address.
  first.Load("file://" + File("secret.png", Png({4, 4})));
  Step();
  EXPECT_EQ(first.failures, 1);
  EXPECT_TRUE(http.Sent().empty());
}

TEST_F(ImageLoader, AHandlerMayReleaseAnyClaim) {
  // The first handler also withdraws the second claimant, which waits for the same download, so
  // the loader must cope with its list of waiters changing while it delivers.
  NativeImageLoader::Load(url, first.claim, [&](const QImage& texture) {
    first.claim.Release();
    second.claim.Release();
    EXPECT_EQ(texture.width(), 400);
  });
  second.Load(url);
  Step();
  EXPECT_TRUE(second.textures.empty());
}

}  // namespace
