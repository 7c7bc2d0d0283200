-- Times are milliseconds since 1970, and files are paths below the server's address.

-- People. A guest is a user with a device id.
CREATE TABLE users (
  id TEXT PRIMARY KEY,
  guest_device TEXT UNIQUE,
  email TEXT UNIQUE,
  password_hash TEXT,
  provider_key TEXT UNIQUE,
  name TEXT NOT NULL DEFAULT '',
  handle TEXT NOT NULL UNIQUE,
  picture TEXT NOT NULL DEFAULT '/profiles/default.png',
  gender TEXT NOT NULL DEFAULT 'Unknown',
  birthdate TEXT,
  joined_at INTEGER NOT NULL,
  friends_hidden INTEGER NOT NULL DEFAULT 0,
  notify_likes INTEGER NOT NULL DEFAULT 1,
  notify_replies INTEGER NOT NULL DEFAULT 1,
  notify_requests INTEGER NOT NULL DEFAULT 1,
  live_enabled INTEGER NOT NULL DEFAULT 1,
  phone_country TEXT,
  phone_number TEXT,
  latitude REAL,
  longitude REAL
);
CREATE VIEW accounts AS SELECT * FROM users WHERE guest_device IS NULL;
CREATE TABLE reserved_devices (id TEXT PRIMARY KEY);
-- The tokens of one sign-in are a family: a refresh passes it on, and its end ends them all. A refresh token is
-- kept once used, so that its second use shows.
CREATE TABLE tokens (
  digest TEXT PRIMARY KEY,
  kind TEXT NOT NULL CHECK (kind IN ('access', 'refresh')),
  user_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE,
  family TEXT NOT NULL,
  expires_at INTEGER NOT NULL,
  is_used INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX tokens_by_family ON tokens (family);
CREATE TABLE codes (
  purpose TEXT NOT NULL,
  recipient TEXT NOT NULL,
  digest TEXT NOT NULL,
  expires_at INTEGER NOT NULL,
  PRIMARY KEY (purpose, recipient)
);
-- A device hears the pushes of the sign-in that registered it, as long as that lasts.
CREATE TABLE devices (
  channel TEXT PRIMARY KEY,
  user_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE,
  family TEXT NOT NULL
);
CREATE TABLE contacts (
  user_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE,
  address TEXT NOT NULL,
  PRIMARY KEY (user_id, address)
);

-- A friendship is two rows, one each way.
CREATE TABLE friends (
  user_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE,
  other_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE,
  PRIMARY KEY (user_id, other_id)
);
CREATE TABLE friend_requests (
  user_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE,
  other_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE,
  PRIMARY KEY (user_id, other_id)
);
CREATE TABLE blocks (
  user_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE,
  other_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE,
  PRIMARY KEY (user_id, other_id)
);

-- Walls. Deleting the wall of a chat or a community deletes all that belongs to it.
CREATE TABLE walls (
  id TEXT PRIMARY KEY,
  kind TEXT NOT NULL CHECK (kind IN ('building', 'pin', 'home', 'chat')),
  latitude REAL NOT NULL,
  longitude REAL NOT NULL,
  name TEXT NOT NULL,
  address TEXT NOT NULL,
  suburb TEXT NOT NULL,
  city TEXT NOT NULL,
  state TEXT NOT NULL,
  country TEXT NOT NULL,
  pois TEXT NOT NULL,
  is_restricted INTEGER NOT NULL DEFAULT 0,
  landmark_text TEXT,
  landmark_image TEXT,
  -- The building of a place, which has no other place.
  building TEXT
);
CREATE INDEX walls_by_latitude ON walls (latitude);
CREATE INDEX walls_by_building ON walls (building);
CREATE VIEW places AS SELECT * FROM walls WHERE kind IN ('building', 'pin');
CREATE TABLE allowed_users (
  wall_id TEXT NOT NULL REFERENCES walls ON DELETE CASCADE,
  user_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE,
  PRIMARY KEY (wall_id, user_id)
);
CREATE TABLE episodes (
  id TEXT PRIMARY KEY,
  wall_id TEXT NOT NULL REFERENCES walls ON DELETE CASCADE,
  user_id TEXT REFERENCES users ON DELETE SET NULL,
  title TEXT NOT NULL,
  image TEXT NOT NULL,
  starts_at INTEGER NOT NULL,
  ends_at INTEGER NOT NULL
);
CREATE TABLE favorites (
  user_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE,
  wall_id TEXT NOT NULL REFERENCES walls ON DELETE CASCADE,
  PRIMARY KEY (user_id, wall_id)
);

-- Chats.
CREATE TABLE chats (
  id TEXT PRIMARY KEY REFERENCES walls ON DELETE CASCADE,
  place_id TEXT NOT NULL REFERENCES walls,
  creator_id TEXT NOT NULL REFERENCES users,
  title TEXT NOT NULL,
  link_password TEXT NOT NULL,
  created_at INTEGER NOT NULL
);
CREATE TABLE chat_members (
  chat_id TEXT NOT NULL REFERENCES chats ON DELETE CASCADE,
  user_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE,
  notifications_on INTEGER NOT NULL DEFAULT 1,
  shares_location INTEGER NOT NULL DEFAULT 0,
  unread INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (chat_id, user_id)
);
-- Those whom the creator removed. The link does not admit them until the creator adds them again.
CREATE TABLE chat_removals (
  chat_id TEXT NOT NULL REFERENCES chats ON DELETE CASCADE,
  user_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE,
  PRIMARY KEY (chat_id, user_id)
);
CREATE VIEW joined_chats AS
SELECT c.*, m.user_id AS viewer, m.notifications_on, m.shares_location, m.unread,
       coalesce((SELECT max(created_at) FROM posts WHERE wall_id = c.id), c.created_at) AS active_at
FROM chats c JOIN chat_members m ON m.chat_id = c.id;

-- Communities.
CREATE TABLE communities (
  id TEXT PRIMARY KEY,
  home_id TEXT NOT NULL UNIQUE REFERENCES walls ON DELETE CASCADE,
  title TEXT NOT NULL,
  description TEXT NOT NULL,
  color TEXT NOT NULL,
  privacy INTEGER NOT NULL,
  handle TEXT NOT NULL,
  image TEXT,
  invitation TEXT UNIQUE,
  inviter_id TEXT REFERENCES users ON DELETE SET NULL
);
CREATE TABLE members (
  community_id TEXT NOT NULL REFERENCES communities ON DELETE CASCADE,
  user_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE,
  is_admin INTEGER NOT NULL DEFAULT 0,
  invited_by TEXT,
  notification_mask INTEGER NOT NULL DEFAULT 127,
  PRIMARY KEY (community_id, user_id)
);
CREATE TABLE join_requests (
  id TEXT PRIMARY KEY,
  community_id TEXT NOT NULL REFERENCES communities ON DELETE CASCADE,
  user_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE,
  UNIQUE (community_id, user_id)
);
CREATE TABLE experience_types (
  id TEXT PRIMARY KEY,
  community_id TEXT NOT NULL REFERENCES communities ON DELETE CASCADE,
  user_id TEXT REFERENCES users ON DELETE SET NULL,
  title TEXT NOT NULL,
  description TEXT NOT NULL,
  icon TEXT NOT NULL,
  is_default INTEGER NOT NULL,
  created_at INTEGER NOT NULL
);
CREATE TABLE circles (
  id TEXT PRIMARY KEY,
  community_id TEXT NOT NULL REFERENCES communities ON DELETE CASCADE,
  user_id TEXT REFERENCES users ON DELETE SET NULL,
  title TEXT NOT NULL,
  description TEXT NOT NULL,
  icon TEXT NOT NULL,
  type INTEGER NOT NULL,
  privacy INTEGER NOT NULL,
  created_at INTEGER NOT NULL
);
CREATE TABLE circle_entries (
  circle_id TEXT NOT NULL REFERENCES circles ON DELETE CASCADE,
  community_id TEXT NOT NULL,
  user_id TEXT NOT NULL,
  PRIMARY KEY (circle_id, user_id),
  FOREIGN KEY (community_id, user_id) REFERENCES members ON DELETE CASCADE
);
-- The circles of the admins (type 1) and of everyone (type 2) follow the membership.
CREATE VIEW circle_members AS
SELECT c.id AS circle_id, m.user_id FROM circles c JOIN members m USING (community_id)
WHERE c.type = 2 OR (c.type = 1 AND m.is_admin)
   OR EXISTS (SELECT 1 FROM circle_entries e WHERE e.circle_id = c.id AND e.user_id = m.user_id);

-- Posts, which are also comments, messages, experiences, events and broadcasts.
CREATE TABLE posts (
  id TEXT PRIMARY KEY,
  -- Orders posts by time and tells apart those of one millisecond. Paging tokens hold it.
  position INTEGER NOT NULL UNIQUE,
  kind TEXT NOT NULL CHECK (kind IN ('post', 'comment', 'message', 'event', 'broadcast')),
  wall_id TEXT NOT NULL REFERENCES walls ON DELETE CASCADE,
  author_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE,
  parent_id TEXT REFERENCES posts ON DELETE CASCADE,
  -- The post that a comment stands under, else the post itself.
  root_id TEXT NOT NULL,
  created_at INTEGER NOT NULL,
  text TEXT NOT NULL,
  category INTEGER NOT NULL,
  checkin INTEGER NOT NULL,
  friends_only INTEGER NOT NULL,
  latitude REAL NOT NULL,
  longitude REAL NOT NULL,
  -- Whether the location was chosen by the author.
  is_geotagged INTEGER NOT NULL,
  visibility INTEGER NOT NULL DEFAULT 0,
  experience_type_id TEXT REFERENCES experience_types ON DELETE CASCADE,
  happens_at INTEGER,
  external_url TEXT,
  tag_text TEXT,
  tag_color TEXT
);
CREATE INDEX posts_by_wall ON posts (wall_id, position);
CREATE INDEX posts_by_author ON posts (author_id, kind);
CREATE INDEX posts_by_parent ON posts (parent_id);
CREATE INDEX posts_by_experience_type ON posts (experience_type_id);
-- The members (visibility 2) or the circles (visibility 3) that a post is for.
CREATE TABLE post_audience (
  post_id TEXT NOT NULL REFERENCES posts ON DELETE CASCADE,
  target_id TEXT NOT NULL,
  PRIMARY KEY (post_id, target_id)
);
CREATE TABLE attachments (
  id TEXT PRIMARY KEY,
  user_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE,
  path TEXT NOT NULL,
  media_type INTEGER NOT NULL
);
CREATE TABLE post_attachments (
  post_id TEXT NOT NULL REFERENCES posts ON DELETE CASCADE,
  attachment_id TEXT NOT NULL REFERENCES attachments ON DELETE CASCADE,
  PRIMARY KEY (post_id, attachment_id)
);
-- The broadcasts that have not ended. One with a `loop` is hosted by the server itself, which plays that picture.
CREATE TABLE broadcasts (
  post_id TEXT PRIMARY KEY REFERENCES posts ON DELETE CASCADE,
  host_uid INTEGER NOT NULL,
  host_token TEXT NOT NULL,
  viewer_token TEXT NOT NULL,
  loop TEXT
);
CREATE TABLE likes (
  post_id TEXT NOT NULL REFERENCES posts ON DELETE CASCADE,
  user_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE,
  PRIMARY KEY (post_id, user_id)
);
CREATE TABLE attendance (
  number INTEGER PRIMARY KEY AUTOINCREMENT,
  post_id TEXT NOT NULL REFERENCES posts ON DELETE CASCADE,
  user_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE,
  status INTEGER NOT NULL,
  UNIQUE (post_id, user_id)
);
CREATE TABLE post_hashtags (
  hashtag TEXT NOT NULL,
  post_id TEXT NOT NULL REFERENCES posts ON DELETE CASCADE,
  PRIMARY KEY (hashtag, post_id)
);
CREATE TABLE followed_hashtags (
  hashtag TEXT NOT NULL,
  user_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE,
  PRIMARY KEY (hashtag, user_id)
);

-- Who may see which post. Every read of posts goes through here, with `viewer` fixed.
CREATE VIEW visible_posts AS
SELECT p.*, u.id AS viewer, (SELECT count(*) FROM likes WHERE post_id = p.id) AS likes
FROM users u
JOIN posts p
JOIN posts root ON root.id = p.root_id
LEFT JOIN communities c ON c.home_id = p.wall_id
LEFT JOIN members m ON m.community_id = c.id AND m.user_id = u.id
WHERE NOT EXISTS (SELECT 1 FROM blocks b WHERE b.user_id = u.id AND b.other_id IN (p.author_id, root.author_id))
  AND NOT EXISTS (SELECT 1 FROM blocks b WHERE b.other_id = u.id AND b.user_id IN (p.author_id, root.author_id))
  AND CASE
    WHEN root.kind = 'message' THEN EXISTS (SELECT 1 FROM chat_members WHERE chat_id = p.wall_id AND user_id = u.id)
    -- A hidden community keeps nothing for those outside it, not even what they wrote while in it.
    WHEN c.privacy = 0 AND m.user_id IS NULL THEN 0
    WHEN root.author_id = u.id THEN 1
    WHEN root.friends_only
      AND NOT EXISTS (SELECT 1 FROM friends WHERE user_id = u.id AND other_id = root.author_id) THEN 0
    WHEN c.id IS NULL OR m.is_admin THEN 1
    -- Outsiders see the open posts of a public community, and the open experiences of a private one.
    WHEN m.user_id IS NULL THEN
      root.visibility = 0 AND (c.privacy = 2 OR (c.privacy = 1 AND root.experience_type_id IS NOT NULL))
    WHEN root.visibility = 2 THEN EXISTS (SELECT 1 FROM post_audience WHERE post_id = root.id AND target_id = u.id)
    WHEN root.visibility = 3 THEN EXISTS (
      SELECT 1 FROM post_audience a JOIN circle_members cm ON cm.circle_id = a.target_id
      WHERE a.post_id = root.id AND cm.user_id = u.id)
    ELSE 1
  END;

-- What the server tells people, and what they tell it.
CREATE TABLE notifications (
  id INTEGER PRIMARY KEY,
  user_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE,
  actor_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE,
  action INTEGER NOT NULL,
  title TEXT NOT NULL,
  text TEXT NOT NULL,
  parameters TEXT NOT NULL,
  created_at INTEGER NOT NULL,
  unread INTEGER NOT NULL DEFAULT 1
);
-- The recipient is an e-mail address, a phone number or, for a push, a user id.
CREATE TABLE outbox (
  id INTEGER PRIMARY KEY,
  kind TEXT NOT NULL CHECK (kind IN ('mail', 'sms', 'push')),
  recipient TEXT NOT NULL,
  title TEXT NOT NULL,
  body TEXT NOT NULL,
  code TEXT,
  data TEXT,
  created_at INTEGER NOT NULL
);
CREATE TABLE journal (
  id INTEGER PRIMARY KEY,
  kind TEXT NOT NULL CHECK (kind IN ('session', 'usage', 'feedback', 'report')),
  user_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE,
  subject TEXT NOT NULL,
  detail TEXT NOT NULL,
  created_at INTEGER NOT NULL
);
CREATE TABLE documents (name INTEGER PRIMARY KEY, json TEXT NOT NULL);
