/*
 * Signs users up, changes their password, email and phone number, and deletes accounts. A new
 * address or number is proven with a code over two requests: the first builds a CodeTicket and
 * gives it to SendCode, the second has to build an equal ticket and pass it to RedeemCode with the
 * user's code. A ticket therefore names both a purpose and an address, and all tickets come from
 * the three builders at the top. These changes are written only after RedeemCode has returned.
 */
#include "base/secrets.h"
#include "model/tokens.h"
#include "model/users.h"
#include "resources/routes.h"

namespace {

/// A code that sets the password of an address, and creates its account if there is none.
CodeTicket PasswordTicket(const QString& email) { return {"password", email}; }
// The caller's id is part of the purpose, so a code requested by one user does not fit the ticket
// of another, even for the same address.
CodeTicket EmailTicket(const Call& call, const QString& email) { return {"email of " + call.me, email}; }

CodeTicket PhoneTicket(const Call& call) {
  const Fields body = call.Body();
  const QString country = body.Text("CountryIso2AlphaCode").toUpper();
  // Outer blanks go and inner runs shrink to one, so " 030  1234 " and "030 1234" give equal
  // tickets, as "de" and "DE" do above.
  const QString number = body.Text("PhoneNumber").simplified();
  if (country.size() != 2 || DigitsOf(number).size() < 4) throw BadRequest("Invalid phone number");
  return {"phone of " + call.me + " in " + country, number};
}

void SendSignUpCode(Call& call) { SendCode(call, "mail", PasswordTicket(UnusedEmail(call, call.Text("email")))); }

void SendResetCode(Call& call) {
  // The ticket takes the stored address while ResetPassword builds its own with NormalEmail, so a
  // code can be redeemed only if stored addresses have that same form.
  const Row user = FindAccountByEmail(call, call.Text("email")).OrThrow(BadRequest("Invalid email"));
  SendCode(call, "mail", PasswordTicket(user.Text("email")));
}

void SignUp(Call& call) {
  const Fields body = call.Body();
  const QString email = UnusedEmail(call, body.Text("email"));
  RedeemCode(call, PasswordTicket(email), body.Text("verificationCode"));
  const QString id =
      CreateUser(call, {{"email", email}, {"password_hash", NewPasswordHash(call, body.Text("password"))}});
  // These fields are optional: an empty one is skipped and leaves the new user's value as
  // CreateUser set it. The form's "username" is stored under "handle".
  for (const QString key : {"name", "username", "gender", "birthdate"}) {
    if (!body.Text(key).isEmpty()) SetProfileValue(call, id, key == "username" ? "handle" : key, body.Text(key));
  }
}

void ResetPassword(Call& call) {
  const Fields body = call.Body();
  const QString email = NormalEmail(body.Text("email"));
  RedeemCode(call, PasswordTicket(email), body.Text("verificationCode"));
  const QString hash = NewPasswordHash(call, body.Text("newPassword"));
  // An address without an account is no error here, because a code from SendSignUpCode carries the
  // same ticket as one from SendResetCode.
  if (const Row user = FindAccountByEmail(call, email)) {
    call.db.Update("users", user.Id(), {{"password_hash", hash}});
    EndOtherSignIns(call, user.Id());
  } else {
    CreateUser(call, {{"email", email}, {"password_hash", hash}});
  }
}

void ChangePassword(Call& call) {
  const Fields body = call.Body();
  if (!PasswordMatches(LoadUser(call, call.me).Text("password_hash"), body.Text("oldPassword"))) {
    throw BadRequest("The old password is wrong");
  }
  call.db.Update("users", call.me, {{"password_hash", NewPasswordHash(call, body.Text("newPassword"))}});
  EndOtherSignIns(call, call.me);
}

void SendEmailCode(Call& call) { SendCode(call, "mail", EmailTicket(call, UnusedEmail(call, call.Text("email")))); }

void ChangeEmail(Call& call) {
  const Fields body = call.Body();
  const QString email = UnusedEmail(call, body.Text("newEmail"));
  RedeemCode(call, EmailTicket(call, email), body.Text("verificationCode"));
  call.db.Update("users", call.me, {{"email", email}});
}

void ConfirmPhone(Call& call) {
  const Fields body = call.Body();
  RedeemCode(call, PhoneTicket(call), body.Text("VerificationCode"));
  call.db.Update(
      "users", call.me,
      {{"phone_country", body.Text("CountryIso2AlphaCode").toUpper()}, {"phone_number", body.Text("PhoneNumber")}});
}

/// The user's chats go with them. A community left without an admin passes to its oldest member, or goes too.
void DeleteAccount(Call& call) {
  // Chats are found by their creator, so this runs while the user's row still exists. A chat
  // shares its id with its wall.
  call.db.Run("DELETE FROM walls WHERE id IN (SELECT id FROM chats WHERE creator_id = ?)", {call.me});
  call.db.Run("DELETE FROM users WHERE id = ?", {call.me});
  // Looks at the members left once the user is gone. If rows 4 and 9 remain in a community and
  // neither is an admin, row 4 becomes one.
  call.db.Run(
      "UPDATE members SET is_admin = 1 WHERE rowid IN "
      "(SELECT min(rowid) FROM members GROUP BY community_id HAVING sum(is_admin) = 0)");
  // A community with no members forms no group in the update above, so it is found here and
  // removed through its home wall.
  call.db.Run(
      "DELETE FROM walls WHERE id IN "
      "(SELECT home_id FROM communities WHERE id NOT IN (SELECT community_id FROM members))");
}

}  // namespace

void AddAccountRoutes(Router& router) {
  router.Add("POST /Accounts", Who::Open, SignUp);
  router.Add("POST /Accounts/SignUpCode", Who::Any, SendSignUpCode);
  router.Add("POST /Accounts/ResetCode", Who::Open, SendResetCode);
  router.Add("POST /Accounts/ResetPassword", Who::Open, ResetPassword);
  router.Add("POST /Me/Password", Who::User, ChangePassword);
  router.Add("POST /Me/Email/Code", Who::User, SendEmailCode);
  router.Add("POST /Me/Email", Who::User, ChangeEmail);
  router.Add("POST /Me/Phone/Code", Who::User, [](Call& call) { SendCode(call, "sms", PhoneTicket(call)); });
  router.Add("POST /Me/Phone", Who::User, ConfirmPhone);
  router.Add("GET /Me/Delete", Who::User, DeleteAccount);
}
