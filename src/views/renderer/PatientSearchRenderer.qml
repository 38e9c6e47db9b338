TwoLineRow {}
