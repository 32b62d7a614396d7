#pragma once

/// What a won game of link-the-pairs is worth.
namespace fendrake::LinkGame {

/// Every third win starts the link boost, and so does any win while the heart boost runs.
void GainEnergy();
/// One of a win's payouts: what the snacks on sale earn, multiplied by the heart boost.
double Payout();

}  // namespace fendrake::LinkGame
