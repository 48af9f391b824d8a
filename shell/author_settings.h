#pragma once

// Who made the game, as the help menu's credit and contact messages name the
// author. Set them for an installation; any of them may be left empty, and
// the messages keep their blank lines. UTF-8.
inline constexpr char author_name[] = "El equipo de Dadaza";
inline constexpr char author_contact[] = "";
inline constexpr char author_country[] = "";
// The credit line at the top right of every printed worksheet page.
inline constexpr char worksheet_credit_line[] = "Dadaza · El equipo de Dadaza";
